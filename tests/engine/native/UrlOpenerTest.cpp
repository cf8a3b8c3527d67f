/*
 * Checks which addresses may be opened and how they reach an outside program. One table of
 * addresses is run through both the bare rule and the recording opener, so the two cannot drift
 * apart. The desktop opener is pointed at a fake program that notes its arguments, and the process
 * launcher below it is tested with small system commands.
 */
#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "FakeProgram.h"
#include "engine/native/DesktopUrlOpener.h"
#include "engine/native/ProcessLauncher.h"
#include "engine/native/RecordingUrlOpener.h"

namespace eng {
namespace {

// Each address is paired with whether it may be opened. The last one is built with an explicit
// length of 22, 20 characters of address plus a zero byte and an x; without the length the string
// would end at the zero byte and become a valid address.
const std::vector<std::pair<std::string, bool>> addressCases = {
    {"https://forkgauge.example/", true},
    {"http://forkgauge.example", true},
    {"HTTPS://Example.org/path?q=a%20b#top", true},
    {"https://user@example.org:8443/x", true},
    {"http://127.0.0.1:8080/", true},
    {"ftp://example.org/", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:a@b.c", false},
    {"example.org", false},
    {"https://", false},
    {"https:///path", false},
    {"https://:80/", false},
    {"https://exa mple.org/", false},
    {"https://example.org/\n--help", false},
    {"-https://example.org", false},
    {"", false},
    {std::string("https://example.org/\0x", 22), false},
};

TEST(UrlOpener, onlyHttpAndHttpsAddressesWithAHostCount) {
    for (const auto& [url, ok] : addressCases) EXPECT_EQ(isWebAddress(url), ok) << url;
}

TEST(UrlOpener, theRecordingOpensAndRefusesByTheSameRule) {
    RecordingUrlOpener urls;
    size_t good = 0;
    for (const auto& [url, ok] : addressCases) {
        EXPECT_EQ(urls.openUrl(url), ok) << url;
        // A bool adds 0 or 1, so good ends up as the number of acceptable addresses.
        good += ok;
    }
    EXPECT_EQ(urls.opened.size(), good);
    // Refused addresses are recorded as well, so the two lists together account for the whole
    // table.
    EXPECT_EQ(urls.refused.size(), addressCases.size() - good);
    EXPECT_EQ(urls.opened.front(), "https://forkgauge.example/");
}

TEST(DesktopUrlOpener, handsTheAddressToTheOpenerAsOneArgument) {
    test::TempFolder dir;
    test::FakeProgram opener(dir.path(), "xdg-open");
    DesktopUrlOpener urls(opener.path().string());
    // Characters a shell would act on reach the opener untouched.
    const std::string url = "https://example.org/a?b=1&c=$(touch%20x);d='e'|f";
    ASSERT_TRUE(urls.openUrl(url));
    // Waits for the fake opener to exit; its arguments are read only after that.
    EXPECT_EQ(urls.lastLaunch().get(), 0);
    EXPECT_EQ(opener.arguments(), std::vector<std::string>{url});
}

TEST(DesktopUrlOpener, aRefusedAddressStartsNothing) {
    test::TempFolder dir;
    test::FakeProgram opener(dir.path(), "xdg-open");
    DesktopUrlOpener urls(opener.path().string());
    for (const char* url : {"file:///etc/passwd", "--help", "ssh://host"})
        EXPECT_FALSE(urls.openUrl(url)) << url;
    // The return value alone would not show that no program was started.
    EXPECT_FALSE(opener.ran());
}

TEST(ProcessLauncher, reportsTheExitStatusOrThatNothingStarted) {
    EXPECT_EQ(ProcessLauncher::start({"true"}).get(), 0);
    EXPECT_EQ(ProcessLauncher::start({"false"}).get(), 1);
    EXPECT_EQ(ProcessLauncher::start({"/nonexistent/helper"}).get(), ProcessLauncher::notStarted);
    // An empty command is reported through the result like a missing program, not by an exception.
    EXPECT_EQ(ProcessLauncher::start({}).get(), ProcessLauncher::notStarted);
    // In the shell $$ is its own process id, so it kills itself and leaves no exit status to
    // report.
    EXPECT_EQ(ProcessLauncher::start({"sh", "-c", "kill -9 $$"}).get(), ProcessLauncher::killedBySignal);
}

}  // namespace
}  // namespace eng
