#pragma once
#include "engine/core/Clock.h"
#include "engine/net/OAuth1Signer.h"
#include "engine/net/TwitterClient.h"

namespace eng {

// The Twitter REST API (1.1 paths) over the HTTP service, every request signed with OAuth 1.0a.
class OAuthTwitterClient final : public TwitterClient {
  public:
    static constexpr const char* defaultApiBase = "https://api.twitter.com/1.1";

    OAuthTwitterClient(HttpClient& http, const Clock& clock, std::string apiBase = defaultApiBase);
    OAuthTwitterClient(const OAuthTwitterClient&) = delete;
    OAuthTwitterClient& operator=(const OAuthTwitterClient&) = delete;

    void init(const std::string& consumerKey, const std::string& consumerSecret,
              const std::string& callbackUrl) override;
    // The user's access token, once the user has signed in; without it requests are signed by
    // the consumer alone.
    void setAccessToken(const std::string& token, const std::string& tokenSecret);
    void searchTweets(const std::string& query, Done done, HttpReceiver receiver = {}) override;
    void listFavourites(const std::string& userId, Done done, HttpReceiver receiver = {}) override;
    void postTweet(const std::string& text, Done done, HttpReceiver receiver = {}) override;
    const std::string& lastResponse() const override { return lastResponse_; }
    const std::string& callbackUrl() const { return callbackUrl_; }

  private:
    void send(HttpRequest::Method method, const std::string& path, const Parameters& parameters, Done done,
              HttpReceiver receiver);

    HttpClient& http_;    // not owned
    const Clock& clock_;  // not owned
    std::string apiBase_;
    OAuthCredentials credentials_;
    std::string callbackUrl_;
    std::string lastResponse_;
    // Lets completions that outlive the client find it gone.
    std::shared_ptr<OAuthTwitterClient*> self_ = std::make_shared<OAuthTwitterClient*>(this);
};

}  // namespace eng
