/*
 * Runs the built application as a separate process through a scripted visit to the Community tab,
 * once per language. The test prepares a documents folder with settings and a configuration that
 * points the app at a local Twitter server, then plays the script and inspects what is left: the
 * exit code, the screenshots and the requests the server recorded.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "TwitterServer.h"
#include "tests/app/support/Journey.h"
#include "tests/app/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Joins the temporary folder with a language parameter; every instance gets its language from
// GetParam.
class CommunityJourney : public fgtest::TempDirTest, public ::testing::WithParamInterface<const char*> {};

// The binary on the Community tab in two languages, against a Twitter API on loopback: both
// lists with their avatars, then a tweet. The shots stay in the build tree to be looked at.
TEST_P(CommunityJourney, BothListsAndATweetThroughTheBinary) {
    const std::string language = GetParam();
    fgtest::TwitterServer twitter;
    const fs::path documents = dir_ / "documents";
    fs::create_directories(documents);
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // binary starts.
    std::ofstream(documents / "settings") << R"({"disclaimer": true, "userFGS": 20, "bocataStarter": true})";
    std::ofstream(documents / "forkgauge-config.json")
        << R"({"twitterApiBase": ")" + twitter.base() + R"(/1.1", "twitterConsumerKey": "ck",
               "twitterConsumerSecret": "cs", "twitterAccountId": "42", "twitterUserToken": "ut",
               "twitterUserTokenSecret": "us"})";
    const fs::path out = fgtest::freshShotsFolder("community_" + language);
    const std::string script = fgtest::journeyScript("community.txt", {{"OUT", out.string()}});
    ASSERT_FALSE(script.empty());
    const int code = fgtest::runScript({.binary = FG_APP_BINARY,
                                        .documents = documents,
                                        .now = "2026-03-10T10:00:00",
                                        .interfaceLanguage = language,
                                        .localeLanguage = language},
                                       dir_ / "community.txt", script);
    // Checked first, because the screenshots and recorded requests mean little if the script
    // failed.
    ASSERT_EQ(code, 0);
    for (const char* shot :
         {"01-empty.png", "02-hashtag.png", "03-promoted.png", "04-compose.png", "05-posted.png"})
        EXPECT_GT(fs::file_size(out / shot), 1000u) << shot;
    // The server's handlers write these fields on their own threads, hence the lock.
    std::lock_guard lock(twitter.mutex);
    EXPECT_EQ(twitter.lastQuery, "#ForkGauge");
    // The account id from the configuration file, which shows that the favourites were requested
    // for that account.
    EXPECT_EQ(twitter.lastUser, "42");
    ASSERT_EQ(twitter.posted.size(), 1u);
    EXPECT_EQ(twitter.posted[0], "Lunch logged at 35% #ForkGauge");
}

// Without a name generator the instances are numbered: /0 is English, /1 is Spanish.
INSTANTIATE_TEST_SUITE_P(Languages, CommunityJourney, ::testing::Values("en", "es"));

}  // namespace
