#include <ctime>
#include <fstream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "app/community/CommunityView.h"
#include "engine/display/Image.h"
#include "tests/app/support/AppHarness.h"
#include "tests/app/support/TempDir.h"
#include "tests/engine/net/LocalServer.h"

namespace {

constexpr int64_t kNow = 1773136800;  // Tuesday 10 March 2026, 10:00 UTC

std::string createdAt(int64_t t) {
    std::tm tm{};
    const std::time_t tt = t;
    gmtime_r(&tt, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a %b %d %H:%M:%S +0000 %Y", &tm);
    return buf;
}

std::string tweet(const std::string& name, const std::string& handle, const std::string& text, int64_t made,
                  const std::string& avatar) {
    return R"({"created_at": ")" + createdAt(made) + R"(", "text": ")" + text + R"(", "user": {"name": ")" +
           name + R"(", "screen_name": ")" + handle + R"(", "profile_image_url": ")" + avatar + R"("}})";
}

// The Twitter API on loopback, answering with recorded JSON of both shapes and serving avatars.
struct TwitterServer {
    TwitterServer() {
        auto& r = server.routes();
        r.Get("/1.1/search/tweets.json", [this](const httplib::Request& req, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(searchDelayMs));
            std::lock_guard lock(mutex);
            lastQuery = req.get_param_value("q");
            res.set_content(
                R"({"statuses": [)" +
                    tweet("Ana", "ana_fg", "Lunch at 35% #ForkGauge", kNow - 90, base() + "/avatar.png") +
                    "," + tweet("Luis", "luis", "Week done", kNow - 7200, base() + "/notimage.png") + "," +
                    tweet("Eva", "eva", "Run", kNow - 3 * 86400, "ftp://example.org/a.png") + "]}",
                "application/json");
        });
        r.Get("/1.1/favorites/list.json", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            lastUser = req.get_param_value("user_id");
            res.set_content(
                "[" + tweet("ForkGauge", "forkgauge", "Tip of the day", kNow - 30, base() + "/slow.png") +
                    "]",
                "application/json");
        });
        r.Post("/1.1/statuses/update.json", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            posted.push_back(req.get_param_value("status"));
            res.set_content("{}", "application/json");
        });
        r.Get("/avatar.png", [](const httplib::Request&, httplib::Response& res) {
            std::ifstream in(std::string(FG_RESOURCES_DIR) + "/assets/circle.png", std::ios::binary);
            res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "image/png");
        });
        r.Get("/slow.png", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            std::ifstream in(std::string(FG_RESOURCES_DIR) + "/assets/circle.png", std::ios::binary);
            res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "image/png");
        });
        r.Get("/notimage.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>gone</html>", "text/html");
        });
        server.start();
    }
    std::string base() const { return server.base(); }
    eng::test::LocalServer<> server;
    std::mutex mutex;
    int searchDelayMs = 0;
    std::string lastQuery, lastUser;
    std::vector<std::string> posted;
};

class CommunityViewTest : public fgtest::TempDirTest {
  protected:
    void start(bool withKeys = true) {
        std::ofstream config(dir_ / "forkgauge-config.json");
        config << R"({"twitterApiBase": ")" << twitter.base() << R"(/1.1")";
        if (withKeys)
            config
                << R"(, "twitterConsumerKey": "ck", "twitterConsumerSecret": "cs", "twitterAccountId": "42",
                         "twitterUserToken": "ut", "twitterUserTokenSecret": "us")";
        config << "}";
        config.close();
        h_ = std::make_unique<fgtest::AppHarness>(dir_, kNow);
        h_->app().settingsBox.set("userFGS", 20);
        h_->app().settingsBox.set("disclaimer", true);
        ASSERT_TRUE(h_->app().settingsBox.save());
        h_->app().sceneState.userFGS = 20;
        h_->app().gotoScene("homeView");
        h_->wait(300);
        h_->tap(4 * 64 - 32, 480 - 20);  // the fourth tab
        h_->wait(500);
        ASSERT_EQ(h_->scene(), "communityView");
    }
    void TearDown() override {
        h_.reset();
        TempDirTest::TearDown();
    }
    fg::CommunityView* view() {
        return dynamic_cast<fg::CommunityView*>(h_->engine().scenes().currentScene());
    }
    // The avatars shown: images read from the app's private folder.
    size_t avatars() {
        size_t n = 0;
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
        if (const char* shots = std::getenv("FG_SHOTS_DIR")) h_->shot(std::filesystem::path(shots) / name);
    }
    TwitterServer twitter;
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
    h_->wait(100);
    EXPECT_EQ(view()->rowCount(), 1u);
    {
        std::lock_guard lock(twitter.mutex);
        EXPECT_EQ(twitter.lastUser, "42");
    }
    EXPECT_TRUE(h_->showsText("30 sec"));
    // Its avatar is slow; the hashtag list replaces the list before it arrives.
    h_->tap(160, 110);
    h_->wait(1000);
    EXPECT_EQ(view()->rowCount(), 3u);
    EXPECT_FALSE(h_->showsText("Tip of the day"));
    EXPECT_EQ(avatars(), 1u);
}

TEST_F(CommunityViewTest, a_response_that_arrives_after_the_tab_was_left_shows_nothing) {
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
        h_.reset();
        {
            std::lock_guard lock(twitter.mutex);
            twitter.posted.clear();
        }
        start();
        h_->tap(260, 110);  // "Send a Tweet"
        h_->wait(100);
        if (!c.text.empty()) {
            ASSERT_EQ(h_->run("type " + c.text + "\n"), "");
        }
        h_->tap(265, 155);  // "Tweet!"
        h_->wait(300);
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
    EXPECT_EQ(twitter.lastQuery, "");
    EXPECT_EQ(twitter.lastUser, "");
}

}  // namespace
