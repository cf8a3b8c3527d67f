/*
 * Checks that the JSON reader returns either a value or an error text, for good, broken and
 * hostile-looking input alike. Parse results are inspected through ok(), value and error, and the
 * depth limit is probed on both sides of its edge.
 */
#include "engine/native/JsonReader.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(JsonReader, wellFormedTextDecodes) {
    JsonResult r =
        JsonReader::parse(R"({"statuses":[{"text":"hi \u00e9","user":{"screen_name":"a"}}],"n":1.5})");
    // Stops the test here on failure, since the lines below dereference the value.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ((*r.value)["statuses"][0]["text"], "hi \xc3\xa9");
    EXPECT_EQ((*r.value)["statuses"][0]["user"]["screen_name"], "a");
    EXPECT_EQ((*r.value)["n"], 1.5);
}

TEST(JsonReader, malformedTextGivesAnErrorNotACrash) {
    // The "nul inside" row gives its length, 7, because a plain literal would end at the zero byte
    // and lose " 2]".
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"blank", "   \n"},
        {"truncated object", R"({"a": [1, 2)"},
        {"trailing comma", "[1,]"},
        {"two values", "{} {}"},
        {"bare word", "hello"},
        {"unterminated string", R"(["abc)"},
        {"bad escape", R"(["\x"])"},
        {"invalid utf-8", "[\"\xff\"]"},
        {"nul inside", std::string("[1,\0 2]", 7)},
        {"number overflow in exponent then junk", "1e999999x"},
        {"closing without opening", "]}"},
    };
    for (const auto& [what, text] : cases) {
        JsonResult r = JsonReader::parse(text);
        EXPECT_FALSE(r.ok()) << what;
        EXPECT_FALSE(r.error.empty()) << what;
    }
}

TEST(JsonReader, nestingIsLimitedSoNothingRecursesTooDeep) {
    const int limit = JsonReader::maxDepth;
    // A depth of 3 gives "[[[]]]", which is well formed, so a refusal at limit + 1 can come from
    // the depth alone.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonReader::parse(nested(limit)).ok());
    EXPECT_FALSE(JsonReader::parse(nested(limit + 1)).ok());
    EXPECT_FALSE(JsonReader::parse(std::string(1000000, '[')).ok());
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    std::string inString = "[\"\\\"" + std::string(2000, '[') + "\"]";
    EXPECT_TRUE(JsonReader::parse(inString).ok());
}

}  // namespace
}  // namespace eng
