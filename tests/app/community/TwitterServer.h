#pragma once
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/LocalServer.h"

namespace fgtest {

inline constexpr int64_t kTweetsNow = 1773136800;  // Tuesday 10 March 2026, 10:00 UTC

// Uses gmtime_r so that the time agrees with the literal +0000 whatever the machine's zone.
inline std::string createdAt(int64_t t) {
    std::tm tm{};
    const std::time_t tt = t;
    gmtime_r(&tt, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a %b %d %H:%M:%S +0000 %Y", &tm);
    return buf;
}

// The texts are pasted into the JSON unescaped, so they must not contain quotes or backslashes.
inline std::string tweet(const std::string& name, const std::string& handle, const std::string& text,
                         int64_t made, const std::string& avatar) {
    return R"({"created_at": ")" + createdAt(made) + R"(", "text": ")" + text + R"(", "user": {"name": ")" +
           name + R"(", "screen_name": ")" + handle + R"(", "profile_image_url": ")" + avatar + R"("}})";
}

// The Twitter API on loopback, answering with recorded JSON of both shapes and serving avatars.
struct TwitterServer {
    // The handlers keep a pointer to this object, so it has to stay where it was built; its mutex
    // also rules out copying.
    TwitterServer() {
        auto& r = server.routes();
        r.Get("/1.1/search/tweets.json", [this](const httplib::Request& req, httplib::Response& res) {
            // Sleeps before taking the lock, so a test can use the recorded fields during the
            // delay.
            std::this_thread::sleep_for(std::chrono::milliseconds(searchDelayMs));
            std::lock_guard lock(mutex);
            lastQuery = req.get_param_value("q");
            res.set_content(
                R"({"statuses": [)" +
                    tweet("Ana", "ana_fg", "Lunch at 35% #ForkGauge", kTweetsNow - 90,
                          base() + "/avatar.png") +
                    "," + tweet("Luis", "luis", "Week done", kTweetsNow - 7200, base() + "/notimage.png") +
                    "," + tweet("Eva", "eva", "Run", kTweetsNow - 3 * 86400, "ftp://example.org/a.png") +
                    "]}",
                "application/json");
        });
        // One tweet, whose avatar comes from the slow route, so the list is shown well before its
        // picture.
        r.Get("/1.1/favorites/list.json", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            lastUser = req.get_param_value("user_id");
            res.set_content(
                "[" +
                    tweet("ForkGauge", "forkgauge", "Tip of the day", kTweetsNow - 30, base() + "/slow.png") +
                    "]",
                "application/json");
        });
        r.Post("/1.1/statuses/update.json", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            posted.push_back(req.get_param_value("status"));
            res.set_content("{}", "application/json");
        });
        // A real picture from the built resources, since the app checks the content of what it
        // downloads.
        r.Get("/avatar.png", [](const httplib::Request&, httplib::Response& res) {
            std::ifstream in(std::string(FG_RESOURCES_DIR) + "/assets/circle.png", std::ios::binary);
            res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "image/png");
        });
        r.Get("/slow.png", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            std::ifstream in(std::string(FG_RESOURCES_DIR) + "/assets/circle.png", std::ios::binary);
            res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "image/png");
        });
        // Answers successfully but with HTML, as a site may do for a picture that is gone.
        r.Get("/notimage.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>gone</html>", "text/html");
        });
        // Started once all routes are in place. Handlers call base() only when a request arrives,
        // by which time the server is running.
        server.start();
    }
    std::string base() const { return server.base(); }
    eng::test::LocalServer<> server;
    std::mutex mutex;
    // Milliseconds the search waits; set it before the tap that triggers the request.
    int searchDelayMs = 0;
    std::string lastQuery, lastUser;
    std::vector<std::string> posted;
};

}  // namespace fgtest
