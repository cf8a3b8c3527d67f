/*
 * Builds signed calls to the Twitter REST API and reports each reply as a success flag, with the
 * text kept for lastResponse(). The public calls differ only in method, path and one parameter;
 * send() does the signing, the sending and the handling of the reply. Credentials must be set
 * before a call that needs them, since each request is signed as it is made.
 */
#include "engine/net/OAuthTwitterClient.h"

namespace eng {

OAuthTwitterClient::OAuthTwitterClient(HttpClient& http, const Clock& clock, std::string apiBase)
    : http_(http), clock_(clock), apiBase_(std::move(apiBase)) {
    while (!apiBase_.empty() && apiBase_.back() == '/') apiBase_.pop_back();
}

// Replaces the consumer pair only; an access token set earlier stays in place.
void OAuthTwitterClient::init(const std::string& consumerKey, const std::string& consumerSecret,
                              const std::string& callbackUrl) {
    credentials_.consumerKey = consumerKey;
    credentials_.consumerSecret = consumerSecret;
    callbackUrl_ = callbackUrl;
}

void OAuthTwitterClient::setAccessToken(const std::string& token, const std::string& tokenSecret) {
    credentials_.token = token;
    credentials_.tokenSecret = tokenSecret;
}

void OAuthTwitterClient::searchTweets(const std::string& query, Done done, HttpReceiver receiver) {
    send(HttpRequest::Method::get, "/search/tweets.json", {{"q", query}}, std::move(done),
         std::move(receiver));
}

void OAuthTwitterClient::listFavourites(const std::string& userId, Done done, HttpReceiver receiver) {
    send(HttpRequest::Method::get, "/favorites/list.json", {{"user_id", userId}}, std::move(done),
         std::move(receiver));
}

void OAuthTwitterClient::postTweet(const std::string& text, Done done, HttpReceiver receiver) {
    send(HttpRequest::Method::post, "/statuses/update.json", {{"status", text}}, std::move(done),
         std::move(receiver));
}

void OAuthTwitterClient::send(HttpRequest::Method method, const std::string& path,
                              const Parameters& parameters, Done done, HttpReceiver receiver) {
    HttpRequest req;
    req.method = method;
    req.url = apiBase_ + path;
    const bool post = method == HttpRequest::Method::post;
    // Holds a copy of the credentials as they are now; a later init() or setAccessToken() affects
    // later requests only.
    const OAuth1Signer signer(credentials_);
    const Parameters oauth = signer.protocolParameters(post ? "POST" : "GET", req.url, parameters,
                                                       oauthNonce(), clock_.epochSeconds());
    req.headers = {{"Authorization", OAuth1Signer::authorizationHeader(oauth)}};
    if (post) {
        req.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        // The parameters sent must be the ones signed above, whether they travel in the body or in
        // the query, or the service would compute another signature.
        req.body = encodeParameters(parameters);
    } else {
        req.query = parameters;
    }
    std::weak_ptr<OAuthTwitterClient*> self = self_;
    http_.request(
        std::move(req),
        [self, done = std::move(done)](const HttpResponse& r) {
            // Once the client is destroyed the completion is dropped, `done` included. Otherwise
            // lastResponse_ is set first, so that `done` can read it; a 404 keeps its text but
            // reports false.
            auto client = self.lock();
            if (!client) return;
            (*client)->lastResponse_ = r.isError ? "" : r.text;
            if (done) done(!r.isError && r.status >= 200 && r.status < 300);
        },
        std::move(receiver));
}

}  // namespace eng
