#pragma once
#include <memory>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/TwitterClient.h"

namespace eng {

// Keeps each call; a test or headless run answers it with answer(), which reaches the call's
// completion through the event queue, as a real reply would.
class RecordingTwitterClient final : public TwitterClient {
  public:
    struct Call {
        std::string operation;  // "search", "favourites" or "post"
        std::string argument;
        Done done;
        HttpReceiver receiver;
    };

    explicit RecordingTwitterClient(MainThreadQueue& queue) : queue_(queue) {}

    void init(const std::string& key, const std::string& secret, const std::string& callback) override {
        consumerKey = key;
        consumerSecret = secret;
        callbackUrl = callback;
    }
    void searchTweets(const std::string& q, Done done, HttpReceiver r = {}) override {
        record("search", q, done, r);
    }
    void listFavourites(const std::string& id, Done done, HttpReceiver r = {}) override {
        record("favourites", id, done, r);
    }
    void postTweet(const std::string& text, Done done, HttpReceiver r = {}) override {
        record("post", text, done, r);
    }
    const std::string& lastResponse() const override { return *lastResponse_; }

    // Answers call `index`: sets the last response to `json` (empty: no answer) and reports `ok`.
    void answer(size_t index, bool ok, std::string json) {
        Call call = calls.at(index);
        std::weak_ptr<std::string> last = lastResponse_;
        queue_.post([last, call, ok, json = std::move(json)] {
            auto response = last.lock();
            if (!response || (isBound(call.receiver) && call.receiver.expired())) return;
            *response = json;
            if (call.done) call.done(ok);
        });
    }

    std::string consumerKey, consumerSecret, callbackUrl;
    std::vector<Call> calls;

  private:
    void record(const char* op, const std::string& arg, Done& done, HttpReceiver& r) {
        calls.push_back({op, arg, std::move(done), std::move(r)});
    }
    MainThreadQueue& queue_;  // not owned
    // Shared with answers in flight, which find it gone once the client is.
    std::shared_ptr<std::string> lastResponse_ = std::make_shared<std::string>();
};

}  // namespace eng
