/*
 * Checks OAuth 1 request signing, URL encoding and the Twitter clients, first against fixed
 * strings and then over a local HTTP server. The server recomputes each signature from the request
 * it received and answers 401 when it differs, so a client passes only if it signs what it sends.
 * Results come back through a MainThreadQueue: a completion runs when the test drains the queue,
 * not inside the call that started the request. The last test answers recorded calls by hand, with
 * no network.
 */
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "LocalServer.h"
#include "engine/core/Clock.h"
#include "engine/net/DeferredHttpClient.h"
#include "engine/net/OAuth1Signer.h"
#include "engine/net/OAuthTwitterClient.h"
#include "engine/net/RecordingTwitterClient.h"

namespace eng {
namespace {

TEST(OAuth1Signer, reproducesTheWorkedExampleOfTheProtocol) {
    // The signed request for photos.example.net from the protocol's own walk-through.
    const Parameters request = {{"file", "vacation.jpg"}, {"size", "original"}};
    const OAuth1Signer signer(
        {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "nnch734d00sl2jdk", "pfsferu6ol9j7j98"});
    // Nonce and timestamp are passed in rather than generated, which makes the signature
    // reproducible.
    Parameters oauth =
        signer.protocolParameters("GET", "http://photos.example.net/photos", request, "chapoH", 137131202);
    // That example predates oauth_version being sent; sign the same set without it.
    std::erase_if(oauth,
                  [](const auto& p) { return p.first == "oauth_version" || p.first == "oauth_signature"; });
    Parameters all = request;
    all.insert(all.end(), oauth.begin(), oauth.end());
    const std::string base =
        OAuth1Signer::signatureBaseString("GET", "http://photos.example.net/photos", all);
    // The oauth parameters were appended after size, yet stand before it here: the base string
    // sorts by name, whatever order it is given.
    EXPECT_EQ(base,
              "GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26oauth_consumer_key%"
              "3Ddpf43f3p2l4k3l03"
              "%26oauth_nonce%3DchapoH%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131202%"
              "26oauth_token"
              "%3Dnnch734d00sl2jdk%26size%3Doriginal");
    EXPECT_EQ(OAuth1Signer::hmacSha1Signature(base, "kd94hf93k423kf44", "pfsferu6ol9j7j98"),
              "MdpQcU8iPSUjWoN/UDMsK2sui9I=");
}

// Covers the awkward inputs: a repeated name, an empty value, a name without an equals sign, and
// text that is already percent-encoded.
TEST(OAuth1Signer, buildsTheBaseStringOfTheProtocolsParameterExample) {
    // Query and form body exactly as sent, decoded as a server would.
    Parameters all = decodeParameters("b5=%3D%253D&a3=a&c%40=&a2=r%20b", false);
    // True selects form rules, where a plus is a space: 2+q decodes to "2 q", is encoded as 2%20q,
    // and appears as 2%2520q once the whole parameter string is encoded again.
    const Parameters body = decodeParameters("c2&a3=2+q", true);
    all.insert(all.end(), body.begin(), body.end());
    all.insert(all.end(), {{"oauth_consumer_key", "9djdj82h48djs9d2"},
                           {"oauth_token", "kkg2d1bg8f75shh5"},
                           {"oauth_signature_method", "HMAC-SHA1"},
                           {"oauth_timestamp", "137131201"},
                           {"oauth_nonce", "7d8f3e4a"}});
    // The method is upper-cased and the query is cut from the URL, since its parameters are
    // already in the list. The two a3 entries are ordered by value, "2 q" before "a".
    EXPECT_EQ(OAuth1Signer::signatureBaseString(
                  "post", "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", all),
              "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%"
              "25253D%26c%2540%3D"
              "%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_"
              "method%3DHMAC-SHA1"
              "%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

TEST(OAuth1Signer, normalisesTheBaseStringUri) {
    // Scheme and host are lower-cased while the path keeps its case; ports 80 for http and 443 for
    // https are dropped but 8080 stays; query and fragment go, and an empty path becomes a slash.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://EXAMPLE.COM:80/r%20v/X?id=123", "http://example.com/r%20v/X"},
        {"https://www.example.net:8080/?q=1", "https://www.example.net:8080/"},
        {"HTTPS://Api.Example.org:443/1.1/x.json#f", "https://api.example.org/1.1/x.json"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
    };
    for (const auto& [url, uri] : cases) EXPECT_EQ(OAuth1Signer::baseStringUri(url), uri) << url;
}

TEST(UrlEncoding, encodesEverythingButUnreservedAndDecodesBack) {
    EXPECT_EQ(percentEncode("Ladies + Gentlemen"), "Ladies%20%2B%20Gentlemen");
    EXPECT_EQ(percentEncode("An encoded string!"), "An%20encoded%20string%21");
    EXPECT_EQ(percentEncode("-._~azAZ09"), "-._~azAZ09");
    // Encoding works on bytes, so one character of three UTF-8 bytes gives three escapes.
    EXPECT_EQ(percentEncode("\xe2\x98\x83"), "%E2%98%83");
    // Malformed escapes pass through unchanged: zz is not hexadecimal and %4 is cut short.
    EXPECT_EQ(percentDecode("a%2Bb+c%zz%4", true), "a+b c%zz%4");
    EXPECT_EQ(encodeParameters({{"q", "#ForkGauge"}, {"n", "a&b=c"}}), "q=%23ForkGauge&n=a%26b%3Dc");
    // The empty piece between the two ampersands is skipped, but a name without a value and a
    // value without a name are both kept.
    const Parameters back = decodeParameters("q=%23ForkGauge&n=a%26b%3Dc&flag&&=x", false);
    const Parameters expected = {{"q", "#ForkGauge"}, {"n", "a&b=c"}, {"flag", ""}, {"", "x"}};
    EXPECT_EQ(back, expected);
}

// A stand-in for the service that answers only requests whose signature checks out, computing
// it again from what actually arrived on the wire.
class TwitterServer {
  public:
    TwitterServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the signature check, so refused requests show up in the total too.
            ++requests;
            lastMethod = req.method;
            // Must be filled before signatureHolds runs, which starts its parameter list from
            // these. They hold the query and, for a form post, the body fields, already decoded.
            lastParams.clear();
            for (const auto& [k, v] : req.params) lastParams.emplace_back(k, v);
            if (!signatureHolds(req)) {
                res.status = 401;
                res.set_content(R"({"errors":[{"code":32}]})", "application/json");
                return;
            }
            res.set_content(reply(req), "application/json");
        };
        server.routes().Get("/1.1/search/tweets.json", handler);
        server.routes().Get("/1.1/favorites/list.json", handler);
        server.routes().Post("/1.1/statuses/update.json", handler);
        server.start();
    }

    std::string apiBase() const { return server.base() + "/1.1"; }

    int requests = 0;
    std::string lastMethod;
    Parameters lastParams;
    Parameters lastOAuth;

  private:
    // Echoes the decoded parameter, so a test can tell from the answer that its text survived the
    // trip.
    static std::string reply(const httplib::Request& req) {
        if (req.path == "/1.1/search/tweets.json")
            return R"({"statuses":[{"text":"q=)" + req.get_param_value("q") + "\"}]}";
        if (req.path == "/1.1/favorites/list.json")
            return R"([{"text":"fav of )" + req.get_param_value("user_id") + "\"}]";
        return R"({"text":")" + req.get_param_value("status") + "\"}";
    }

    // Parses the Authorization header into lastOAuth, merges its parameters with the request's
    // own, and signs the result again. Returns false for a missing or malformed header or a
    // signature that does not match.
    bool signatureHolds(const httplib::Request& req) {
        const std::string header = req.get_header_value("Authorization");
        if (header.rfind("OAuth ", 0) != 0) return false;
        lastOAuth.clear();
        std::string signature;
        Parameters all = lastParams;
        // Header: key="value", key="value"
        std::string_view rest = std::string_view(header).substr(6);
        while (!rest.empty()) {
            const size_t eq = rest.find("=\"");
            // Without an opening quote eq is npos and eq + 2 wraps round to 1; the result of that
            // search is then discarded by the check below.
            const size_t close = rest.find('"', eq + 2);
            if (eq == std::string_view::npos || close == std::string_view::npos) return false;
            std::string key = percentDecode(rest.substr(0, eq), false);
            // For a="xy" eq is 1 and close is 5, so the value starts at 3 and is 5 - 1 - 2 = 2
            // characters long.
            std::string value = percentDecode(rest.substr(eq + 2, close - eq - 2), false);
            lastOAuth.emplace_back(key, value);
            // The signature cannot be part of what it signs, so it is held apart from the other
            // parameters.
            if (key == "oauth_signature")
                signature = value;
            else
                all.emplace_back(key, value);
            rest = rest.substr(close + 1);
            if (rest.rfind(", ", 0) == 0) rest = rest.substr(2);
        }
        // The path comes without its query, whose parameters are already in the list.
        const std::string base = OAuth1Signer::signatureBaseString(req.method, server.base() + req.path, all);
        // The token secret is empty because the tests sign with consumer credentials alone. Only a
        // client initialised with this consumer secret is accepted.
        return !signature.empty() &&
               OAuth1Signer::hmacSha1Signature(base, "consumer-secret", "") == signature;
    }

    // Declared last and so destroyed first, while the fields its handler writes to still exist.
    test::LocalServer<> server;
};

// Member order matters: the client is built from the HTTP client, the clock and the address of the
// service, so all of these come before it.
class TwitterClientTest : public ::testing::Test {
  protected:
    TwitterServer service;
    MainThreadQueue queue;
    DeferredHttpClient http{queue};
    VirtualClock clock{1767225600};
    OAuthTwitterClient twitter{http, clock, service.apiBase()};

    // Starts a request and drains the queue until its completion has run, turning the asynchronous
    // call into a plain result. If no answer comes, the expectation fails and the result is false.
    bool run(const std::function<void(TwitterClient::Done)>& call) {
        std::optional<bool> ok;
        call([&](bool result) { ok = result; });
        EXPECT_TRUE(test::drainUntil(queue, [&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
};

TEST_F(TwitterClientTest, signedRequestsReachTheServiceAndLeaveItsAnswer) {
    twitter.init("consumer-key", "consumer-secret", "https://forkgauge.example/back");
    EXPECT_TRUE(run([&](auto done) { twitter.searchTweets("#ForkGauge", done); }));
    EXPECT_EQ(service.lastMethod, "GET");
    EXPECT_EQ(twitter.lastResponse(), R"({"statuses":[{"text":"q=#ForkGauge"}]})");

    EXPECT_TRUE(run([&](auto done) { twitter.listFavourites("1234567", done); }));
    EXPECT_EQ(twitter.lastResponse(), R"([{"text":"fav of 1234567"}])");

    // Form-encoded characters and non-ASCII text must be signed exactly as they are sent.
    const std::string tweet = "Hola & adiós + 100% = ¡bien! #ForkGauge";
    EXPECT_TRUE(run([&](auto done) { twitter.postTweet(tweet, done); }));
    EXPECT_EQ(service.lastMethod, "POST");
    EXPECT_EQ(twitter.lastResponse(), "{\"text\":\"" + tweet + "\"}");

    // Holds the header of the last request only, the post, because each check clears the one
    // before.
    std::map<std::string, std::string> oauth(service.lastOAuth.begin(), service.lastOAuth.end());
    EXPECT_EQ(oauth["oauth_consumer_key"], "consumer-key");
    EXPECT_EQ(oauth["oauth_timestamp"], "1767225600");
    EXPECT_EQ(oauth["oauth_signature_method"], "HMAC-SHA1");
    EXPECT_EQ(oauth["oauth_nonce"].size(), 32u);
    EXPECT_EQ(service.requests, 3);
}

// The request arrives and is counted, but the signature differs. The completion gets false, while
// the body of the 401 is still kept as the last response.
TEST_F(TwitterClientTest, aWrongSecretIsRejectedByTheService) {
    twitter.init("consumer-key", "not-the-secret", "https://forkgauge.example/back");
    EXPECT_FALSE(run([&](auto done) { twitter.searchTweets("#ForkGauge", done); }));
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(twitter.lastResponse(), R"({"errors":[{"code":32}]})");
}

TEST_F(TwitterClientTest, eachRequestHasItsOwnNonce) {
    twitter.init("consumer-key", "consumer-secret", "");
    ASSERT_TRUE(run([&](auto done) { twitter.searchTweets("a", done); }));
    // A copy, since the second request overwrites lastOAuth. The virtual clock is not moved in
    // between, so the timestamp cannot be what tells the two requests apart.
    const Parameters first = service.lastOAuth;
    ASSERT_TRUE(run([&](auto done) { twitter.searchTweets("a", done); }));
    auto nonce = [](const Parameters& p) {
        for (const auto& [k, v] : p)
            if (k == "oauth_nonce") return v;
        return std::string();
    };
    EXPECT_NE(nonce(first), nonce(service.lastOAuth));
}

TEST(OAuthTwitterClient, noAnswerLeavesNoResponseAndAGoneReceiverHearsNothing) {
    MainThreadQueue queue;
    DeferredHttpClient http(queue);
    VirtualClock clock;
    OAuthTwitterClient twitter(http, clock, "http://example.org/1.1");  // refused: plain http off loopback
    twitter.init("k", "s", "");
    std::optional<bool> ok;
    int late = 0;
    // Passed along with the second request as its receiver; dropping it before the queue is
    // drained must silence that completion.
    auto scene = std::make_shared<int>(0);
    twitter.searchTweets("#ForkGauge", [&](bool r) { ok = r; });
    twitter.listFavourites(
        "1", [&](bool) { ++late; }, scene);
    scene.reset();
    ASSERT_TRUE(test::drainUntil(queue, [&] { return ok.has_value(); }));
    // Drains once more, so that a second completion still waiting in the queue would have been
    // counted before late is checked.
    queue.drain();
    EXPECT_FALSE(*ok);
    EXPECT_EQ(twitter.lastResponse(), "");
    EXPECT_EQ(late, 0);
}

TEST(RecordingTwitterClient, answersReachTheCompletionThroughTheQueue) {
    MainThreadQueue queue;
    RecordingTwitterClient twitter(queue);
    twitter.init("k", "s", "cb");
    std::vector<bool> results;
    twitter.searchTweets("#ForkGauge", [&](bool ok) { results.push_back(ok); });
    twitter.postTweet("hi", [&](bool ok) { results.push_back(ok); });
    ASSERT_EQ(twitter.calls.size(), 2u);
    EXPECT_EQ(twitter.calls[0].operation, "search");
    EXPECT_EQ(twitter.calls[1].argument, "hi");
    twitter.answer(0, true, R"({"statuses":[]})");
    // Answering only queues the completion; it runs at the drain below. The post is never
    // answered, so just one result arrives.
    EXPECT_TRUE(results.empty());
    queue.drain();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(twitter.lastResponse(), R"({"statuses":[]})");
    {
        RecordingTwitterClient gone(queue);
        gone.searchTweets("x", [&](bool ok) { results.push_back(ok); });
        gone.answer(0, true, "{}");
    }
    queue.drain();  // the client went first: its answer is dropped, nothing dangles
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace eng
