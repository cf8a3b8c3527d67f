/*
 * Pins down the Community tab's rules that need neither screen nor network: the length of a tweet,
 * the wording of its age, the reading of both list formats, and which avatar addresses and files
 * are accepted. Most tests feed literal values to one function and compare the result. Only the
 * avatar folder test touches the disk, inside a temporary folder.
 */
#include "app/community/CommunityRules.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/app/support/TempDir.h"
#include "tests/app/support/ZoneGuard.h"

namespace {

// Gives n characters that take 2n bytes in UTF-8, to tell counting bytes from counting characters.
std::string twoByte(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += "\xC3\xA9";  // é
    return s;
}

TEST(TweetLimit, counts_bytes_up_to_140) {
    EXPECT_TRUE(fg::tweetFits(std::string(140, 'a')));
    EXPECT_FALSE(fg::tweetFits(std::string(141, 'a')));
    EXPECT_FALSE(fg::tweetFits(""));
    // 70 characters make exactly 140 bytes and fit; 71 make 142 and don't, although far fewer than
    // 140 characters. An empty tweet is refused too.
    EXPECT_TRUE(fg::tweetFits(twoByte(70)));
    EXPECT_FALSE(fg::tweetFits(twoByte(71)));
}

// Units are cut off, not rounded: 90 seconds is still 1 min, and 200000 seconds, about 2.3 days,
// is 2 d. A negative age, from a tweet dated after the clock, stays in seconds with its sign.
TEST(TweetAge, the_thresholds_of_each_unit) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{59, "59 sec"}, {60, "1 min"}, {3599, "59 min"}, {3600, "1 h"}, {86399, "23 h"},
                 {86400, "1 d"}, {0, "0 sec"},  {-30, "-30 sec"}, {90, "1 min"}, {200000, "2 d"}};
    for (const Case& c : cases) EXPECT_EQ(fg::ageText(c.seconds), c.text) << c.seconds;
}

TEST(TweetAge, created_at_is_read_as_the_utc_time_it_is_in_every_zone) {
    const int64_t made = fgtest::utc(2026, 3, 10, 13, 8, 45);
    for (const char* zone : {"UTC", "Europe/Madrid", "America/New_York", "Asia/Kolkata"}) {
        // Changes the process's time zone for one pass, so a conversion through local time would
        // show up as a wrong age.
        fgtest::ZoneGuard z(zone);
        EXPECT_EQ(fg::tweetAge("Tue Mar 10 13:08:45 +0000 2026", made + 90), "1 min") << zone;
    }
    // The zone digits count: 15:08:45 at +0200 is 13:08:45 UTC.
    EXPECT_EQ(fg::tweetTime("Tue Mar 10 15:08:45 +0200 2026"), made);
    // West of Greenwich the offset is added: 08:38:45 plus 4:30 is 13:08:45 UTC.
    EXPECT_EQ(fg::tweetTime("Tue Mar 10 08:38:45 -0430 2026"), made);
    // The format is strict: a missing offset, a foreign month name, a one-digit minute, trailing
    // text and hour 25 each give no time, and therefore an empty age.
    for (const char* bad : {"", "2026-03-10T13:08:45Z", "Tue Mar 10 13:08:45 2026",
                            "Tue Mrz 10 13:08:45 +0000 2026", "Tue Mar 10 13:8:45 +0000 2026",
                            "Tue Mar 10 13:08:45 +0000 2026 extra", "Tue Mar 10 25:08:45 +0000 2026"}) {
        EXPECT_EQ(fg::tweetTime(bad), std::nullopt) << bad;
        EXPECT_EQ(fg::tweetAge(bad, made), "") << bad;
    }
}

TEST(TweetList, both_shapes_are_read_and_anything_else_gives_no_rows) {
    const char* tweet = R"({"created_at": "Tue Mar 10 13:08:45 +0000 2026", "text": "Lunch done #ForkGauge",
        "user": {"name": "Ana", "screen_name": "ana_fg", "profile_image_url": "https://img.example.org/a.png"}})";
    // Search results sit in an object under "statuses", while favourites are a bare array. The
    // caller says which to expect, and the other shape yields no rows.
    const auto search =
        fg::readTweets(std::string(R"({"statuses": [)") + tweet + "," + tweet + "]}", fg::TweetList::search);
    ASSERT_EQ(search.size(), 2u);
    EXPECT_EQ(search[0].name, "Ana");
    EXPECT_EQ(search[0].screenName, "ana_fg");
    EXPECT_EQ(search[0].text, "Lunch done #ForkGauge");
    EXPECT_EQ(search[0].avatarUrl, "https://img.example.org/a.png");
    EXPECT_EQ(fg::readTweets(std::string("[") + tweet + "]", fg::TweetList::favourites).size(), 1u);
    EXPECT_TRUE(fg::readTweets(std::string("[") + tweet + "]", fg::TweetList::search).empty());
    EXPECT_TRUE(fg::readTweets(R"({"statuses": 3})", fg::TweetList::search).empty());
    EXPECT_TRUE(fg::readTweets(R"({"errors": [{"code": 89}]})", fg::TweetList::favourites).empty());
    EXPECT_TRUE(fg::readTweets("<html>", fg::TweetList::search).empty());
    EXPECT_TRUE(fg::readTweets("", fg::TweetList::favourites).empty());
    // A tweet without a user still makes a row, its fields empty.
    const auto bare = fg::readTweets(R"([{"text": "hi"}, 7])", fg::TweetList::favourites);
    // The 7 is not an object and is skipped, so two entries give one row.
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].name, "");
}

TEST(Avatars, only_http_and_https_addresses_are_fetched) {
    EXPECT_EQ(fg::avatarAddress("https://pbs.example.org/a.png"), "https://pbs.example.org/a.png");
    // An ordinary http address is raised to https, but loopback keeps http and its port, which
    // lets a local server supply avatars.
    EXPECT_EQ(fg::avatarAddress("http://pbs.example.org/a.png"), "https://pbs.example.org/a.png");
    EXPECT_EQ(fg::avatarAddress("http://127.0.0.1:8080/a.png"), "http://127.0.0.1:8080/a.png");
    for (const char* refused : {"file:///etc/passwd", "ftp://example.org/a.png", "javascript:alert(1)", "",
                                "http://", "/tmp/a.png"})
        EXPECT_EQ(fg::avatarAddress(refused), std::nullopt) << refused;
}

class AvatarFolder : public fgtest::TempDirTest {};

TEST_F(AvatarFolder, is_private_and_goes_with_its_contents_and_only_images_are_taken) {
    // Declared outside the block so that the path can still be checked once the folder object is
    // gone.
    std::filesystem::path made;
    {
        fg::PrivateFolder folder(dir_);
        made = folder.path();
        ASSERT_FALSE(made.empty());
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        // The mask drops the file type bits; what remains must give access to the owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        std::ofstream(made / "a.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << "rest";
        // Named like an image but holding HTML: the leading bytes decide, not the extension.
        std::ofstream(made / "b.png", std::ios::binary) << "<html>not found</html>";
        std::ofstream(made / "c.jpg", std::ios::binary) << std::string("\xFF\xD8\xFF\xE0", 4);
        EXPECT_TRUE(fg::looksLikeImage(made / "a.png"));
        EXPECT_FALSE(fg::looksLikeImage(made / "b.png"));
        EXPECT_TRUE(fg::looksLikeImage(made / "c.jpg"));
        EXPECT_FALSE(fg::looksLikeImage(made / "missing.png"));
    }
    // Leaving the block destroyed the PrivateFolder, which must take the three files with it.
    EXPECT_FALSE(std::filesystem::exists(made));
}

}  // namespace
