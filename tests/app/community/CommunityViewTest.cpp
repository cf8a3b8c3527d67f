/*
 * Drives the Community tab inside the test process, with an app harness on one side and a local
 * Twitter server on the other. start writes the configuration, opens the app at a fixed time and
 * goes to the tab; the tests then tap, wait for replies and look both at the screen and at what
 * the server received. Several of them depend on timing, with server delays chosen to make replies
 * arrive late.
 */
#include <ctime>
#include <fstream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "TwitterServer.h"
#include "app/community/CommunityView.h"
#include "engine/display/Image.h"
#include "tests/app/support/AppHarness.h"
#include "tests/app/support/TempDir.h"

namespace {

using fgtest::kTweetsNow;

// Owns the server for the whole test, while the harness is created by start and may be replaced
// within a test.
class CommunityViewTest : public fgtest::TempDirTest {
  protected:
    // Without keys the configuration still names the server, so an unwanted request would be
    // noticed there.
    void start(bool withKeys = true) {
        std::ofstream config(dir_ / "forkgauge-config.json");
        config << R"({"twitterApiBase": ")" << twitter.base() << R"(/1.1")";
        if (withKeys)
            config
                << R"(, "twitterConsumerKey": "ck", "twitterConsumerSecret": "cs", "twitterAccountId": "42",
                         "twitterUserToken": "ut", "twitterUserTokenSecret": "us")";
        config << "}";
        // Closed before the harness is built, so that the app finds the whole file.
        config.close();
        h_ = std::make_unique<fgtest::AppHarness>(dir_, kTweetsNow);
        h_->giveProfile({.budget = 20, .tipsEnabled = std::nullopt});
        h_->app().gotoScene("homeView");
        h_->wait(300);
        // Tabs are 64 wide, so the middle of the fourth is 4 * 64 - 32 = 224; the bar lies at the
        // bottom of a screen 480 high.
        h_->tap(4 * 64 - 32, 480 - 20);  // the fourth tab
        h_->wait(500);
        ASSERT_EQ(h_->scene(), "communityView");
    }
    void TearDown() override {
        // The app must go first, while its folder and the server still exist.
        h_.reset();
        TempDirTest::TearDown();
    }
    // Null when another scene is showing, because the cast then fails.
    fg::CommunityView* view() {
        return dynamic_cast<fg::CommunityView*>(h_->engine().scenes().currentScene());
    }
    // The avatars shown: images read from the app's private folder.
    size_t avatars() {
        size_t n = 0;
        // A std::function, since the lambda has to call itself for the children of each group.
        std::function<void(const eng::Node&)> walk = [&](const eng::Node& node) {
            if (auto* img = dynamic_cast<const eng::Image*>(&node);
                img && img->path().find("userPhoto[") != std::string::npos)
                ++n;
            if (auto* g = dynamic_cast<const eng::Group*>(&node))
                for (size_t i = 0; i < g->numChildren(); ++i) walk(g->child(i));
        };
        walk(h_->engine().scenes().stage());
        return n;
    }
    void shot(const std::string& name) {
        // Pictures are taken only when FG_SHOTS_DIR is set; ordinary runs skip this.
        if (const char* shots = std::getenv("FG_SHOTS_DIR")) h_->shot(std::filesystem::path(shots) / name);
    }
    fgtest::TwitterServer twitter;
    std::unique_ptr<fgtest::AppHarness> h_;
};

TEST_F(CommunityViewTest, the_hashtag_search_shows_rows_with_names_handles_ages_and_image_avatars) {
    start();
    EXPECT_EQ(view()->rowCount(), 0u);  // empty until a list is asked for
    h_->tap(160, 110);
    h_->wait(300);
    h_->wait(300);  // the avatars come after the list
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->rowCount(), 3u);
    {
        std::lock_guard lock(twitter.mutex);
        EXPECT_EQ(twitter.lastQuery, "#ForkGauge");
    }
    // The ages follow from the harness clock and the server's times: 90 seconds before it gives 1
    // min, 7200 gives 2 h, three days give 3 d.
    for (const char* text :
         {"Ana", "@ana_fg", "Lunch at 35% #ForkGauge", "1 min", "Luis", "@luis", "2 h", "3 d"})
        EXPECT_TRUE(h_->showsText(text)) << text;
    EXPECT_EQ(avatars(), 1u);  // the text reply and the ftp address give none
    shot("community-search.png");
}

TEST_F(CommunityViewTest,
       promoted_lists_the_favourites_of_the_apps_account_and_a_newer_list_keeps_its_own_avatars) {
    start();
    h_->tap(60, 110);
    // Long enough for the list but shorter than the 400 ms its avatar takes.
    h_->wait(100);
    EXPECT_EQ(view()->rowCount(), 1u);
    {
        std::lock_guard lock(twitter.mutex);
        EXPECT_EQ(twitter.lastUser, "42");
    }
    EXPECT_TRUE(h_->showsText("30 sec"));
    // Its avatar is slow; the hashtag list replaces the list before it arrives.
    h_->tap(160, 110);
    // Outlasts the slow avatar, so that if it were added to the new list the count would be 2.
    h_->wait(1000);
    EXPECT_EQ(view()->rowCount(), 3u);
    EXPECT_FALSE(h_->showsText("Tip of the day"));
    EXPECT_EQ(avatars(), 1u);
}

TEST_F(CommunityViewTest, a_response_that_arrives_after_the_tab_was_left_shows_nothing) {
    // Holds the search reply back long enough for the second tap to leave the tab first.
    twitter.searchDelayMs = 300;
    start();
    h_->tap(160, 110);
    h_->tap(32, 480 - 20);  // home, before the reply
    h_->wait(1000);
    EXPECT_EQ(h_->scene(), "homeView");
    EXPECT_FALSE(h_->showsText("Lunch at 35%"));
    EXPECT_EQ(avatars(), 0u);
    // Coming back shows an empty list.
    h_->tap(4 * 64 - 32, 480 - 20);
    h_->wait(500);
    EXPECT_EQ(view()->rowCount(), 0u);
}

TEST_F(CommunityViewTest, a_tweet_is_posted_only_within_140_bytes) {
    std::string twoByte70, twoByte71;
    for (int i = 0; i < 70; ++i) twoByte70 += "\xC3\xA9";
    twoByte71 = twoByte70 + "\xC3\xA9";
    struct Case {
        std::string text;
        bool posted;
    } cases[] = {{std::string(140, 'a'), true},
                 {std::string(141, 'a'), false},
                 {twoByte70, true},
                 {twoByte71, false},
                 {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        // Every case gets a fresh app, and the old one is closed before its configuration file is
        // rewritten.
        h_.reset();
        {
            std::lock_guard lock(twitter.mutex);
            twitter.posted.clear();
        }
        start();
        h_->tap(260, 110);  // "Send a Tweet"
        h_->wait(100);
        if (!c.text.empty()) {
            // run answers with an empty text when the command succeeded.
            ASSERT_EQ(h_->run("type " + c.text + "\n"), "");
        }
        h_->tap(265, 155);  // "Tweet!"
        h_->wait(300);
        // Released at the end of each pass, so the server can record the next case's tweet.
        std::lock_guard lock(twitter.mutex);
        ASSERT_EQ(twitter.posted.size(), c.posted ? 1u : 0u);
        if (c.posted) {
            EXPECT_EQ(twitter.posted[0], c.text);
        }
    }
}

TEST_F(CommunityViewTest, without_the_client_keys_the_tab_works_and_asks_nothing) {
    start(/*withKeys=*/false);
    h_->tap(160, 110);
    h_->tap(60, 110);
    h_->wait(300);
    EXPECT_EQ(view()->rowCount(), 0u);
    std::lock_guard lock(twitter.mutex);
    // Both fields start empty and are filled by the list handlers, so empty here means neither
    // list was requested.
    EXPECT_EQ(twitter.lastQuery, "");
    EXPECT_EQ(twitter.lastUser, "");
}

}  // namespace
