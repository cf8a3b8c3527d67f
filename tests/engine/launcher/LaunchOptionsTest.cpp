/*
 * Checks how the launcher reads its command line: local times turned into epoch seconds in the
 * process's time zone, option values and defaults, and the exact message for each kind of wrong
 * input. A failed parse gives an empty result, and for options the reason goes into the caller's
 * error string.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "engine/launcher/LaunchOptions.h"

using namespace eng;

namespace {
// The zone is state of the whole process, and tzset makes the C library read TZ again after each
// change. The destructor sets UTC whatever the zone was before, so zones must not be nested.
struct ZoneScope {
    explicit ZoneScope(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneScope() {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};
}  // namespace

TEST(LaunchOptions, NowIsLocalTimeInTheProcessZone) {
    struct Case {
        const char* tz;
        const char* text;
        // Zero is a valid time, 1970-01-01T00:00:00 in UTC, so failure needs an empty optional and
        // not a special number.
        std::optional<int64_t> epoch;
    };
    // Offsets depend on the date as well as the zone. New York is still at UTC-5 on 1 March, so
    // 08:30 there is 13:30 UTC: 1772323200 for midnight plus 48600 is 1772371800.
    const Case cases[] = {
        {"UTC", "2026-01-01T00:00:00", 1767225600},
        {"Europe/Madrid", "2026-01-01T00:00:00", 1767225600 - 3600},       // winter: UTC+1
        {"Europe/Madrid", "2026-07-01T12:00:00", 1782864000 + 10 * 3600},  // summer: UTC+2
        {"America/New_York", "2026-03-01T08:30:00", 1772371800},
        {"UTC", "2024-02-29T23:59:59", 1709251199},    // a leap day
        {"UTC", "2026-02-29T10:00:00", std::nullopt},  // no such day
        {"UTC", "2026-13-01T10:00:00", std::nullopt},
        {"UTC", "2026-01-01 10:00:00", std::nullopt},
        {"UTC", "2026-01-01T10:00:00Z", std::nullopt},
        {"UTC", "", std::nullopt},
        {"UTC", "1970-01-01T00:00:00", 0},
        {"UTC", "1969-12-31T23:59:59", std::nullopt},  // before the epoch
        {"UTC", "0026-01-01T00:00:00", std::nullopt},
        {"UTC", "+026-01-01T00:00:00", std::nullopt},  // sscanf would read a sign as a digit's place
        {"UTC", "2026-01-01T1 :00:00", std::nullopt},
        {"UTC", "2026- 1-01T10:00:00", std::nullopt},
    };
    for (const auto& c : cases) {
        ZoneScope zone(c.tz);
        EXPECT_EQ(parseLocalTime(c.text), c.epoch) << c.tz << " " << c.text;
    }
}

TEST(LaunchOptions, EveryOptionAndItsErrors) {
    std::string error;
    auto o = parseLaunchOptions(
        {"--headless", "--documents", "/tmp/d", "--resources", "/r", "--interface-language", "de",
         "--locale-language", "pt", "--pixels", "1080x1920", "--now", "2026-01-01T00:00:00"},
        error);
    // This stops the test on failure, because the checks below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->documentsDir, "/tmp/d");
    EXPECT_EQ(o->resourcesDir, "/r");
    EXPECT_EQ(o->interfaceLanguage, "de");
    EXPECT_EQ(o->localeLanguage, "pt");
    EXPECT_EQ(o->pixelWidth, 1080);
    EXPECT_EQ(o->pixelHeight, 1920);
    EXPECT_TRUE(o->nowEpoch);

    const std::string file = testing::TempDir() + "launch_options_journey.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the parser looks for the file.
    std::ofstream(file) << "quit\n";
    auto script = parseLaunchOptions({"--script", file}, error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->headless);  // a script always runs headless
    EXPECT_EQ(script->scriptFile, file);
    std::remove(file.c_str());
    auto plain = parseLaunchOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pixelWidth, 640);
    EXPECT_EQ(plain->pixelHeight, 960);
    EXPECT_FALSE(plain->headless);

    // The messages quote the rejected value. "0x960" has the right shape and fails on the range,
    // and "/tmp" exists but is a directory, which does not count as a readable file.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--documents"}, "--documents needs a value"},
        {{"--pixels", "640by960"},
         "--pixels wants WxH between 32 and 8192, such as 640x960, not \"640by960\""},
        {{"--pixels", "0x960"}, "--pixels wants WxH between 32 and 8192, such as 640x960, not \"0x960\""},
        {{"--interface-language", "EN"},
         "--interface-language wants a two-letter code such as en, not \"EN\""},
        {{"--now", "tomorrow"}, "--now wants YYYY-MM-DDTHH:MM:SS from 1970 on, not \"tomorrow\""},
        {{"--now", "1900-01-01T00:00:00"},
         "--now wants YYYY-MM-DDTHH:MM:SS from 1970 on, not \"1900-01-01T00:00:00\""},
        {{"--script", "/no/such/journey.txt"},
         "--script wants a readable file, not \"/no/such/journey.txt\""},
        {{"--script", "/tmp"}, "--script wants a readable file, not \"/tmp\""},
        {{"--fast"}, "unknown option \"--fast\""},
    };
    for (const auto& [args, message] : bad) {
        // Clearing first makes sure that the message compared below comes from this call and not
        // from the case before.
        error.clear();
        EXPECT_FALSE(parseLaunchOptions(args, error)) << message;
        EXPECT_EQ(error, message);
    }
}
