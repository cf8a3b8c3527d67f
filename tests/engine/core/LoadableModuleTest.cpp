/*
 * Looks up entries in a module that loads and in one that does not. A miss gives null and leaves
 * an error text naming what was sought: the entry in the first case, the library file in the
 * second.
 */
#include <gtest/gtest.h>

#include "engine/core/LoadableModule.h"

namespace eng {
namespace {

TEST(LoadableModule, findsAModulesEntryAndSaysWhyWhenItCannot) {
    LoadableModule http("http");
    EXPECT_NE(http.find("forkgauge_http_client"), nullptr) << http.error();
    EXPECT_EQ(http.find("forkgauge_no_such_entry"), nullptr);
    EXPECT_NE(http.error().find("forkgauge_no_such_entry"), std::string::npos) << http.error();
    EXPECT_NE(http.find("forkgauge_http_client"), nullptr) << "a failed look-up leaves the module loaded";

    LoadableModule missing("no-such-part");
    EXPECT_EQ(missing.find("anything"), nullptr);
    EXPECT_NE(missing.error().find("libforkgauge-no-such-part.so"), std::string::npos) << missing.error();
    EXPECT_EQ(missing.find("anything"), nullptr) << "asked again, still no crash";
}

}  // namespace
}  // namespace eng
