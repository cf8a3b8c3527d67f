/*
 * Runs the HTTP client against a real server on loopback and checks replies, errors, limits,
 * downloads and certificates. Transfers proceed in the background, and their completions wait in a
 * MainThreadQueue until the test drains it, so they run on the test's own thread. That is why
 * tests start a request, then drain until the result slot is filled, and only then look at it. The
 * recording client at the end is held to the same rules without any network.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "LocalServer.h"
#include "SelfSignedCertificate.h"
#include "engine/net/DeferredHttpClient.h"
#include "engine/net/RecordingHttpClient.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that image bytes compare exactly. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& r = server.routes();
        r.Post("/mpdf/examples/prueba.php", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes what arrived, so the test sees the request as the server read it.
            res.set_content("email=" + req.get_param_value("email") +
                                "|type=" + req.get_header_value("Content-Type") + "|body=" + req.body,
                            "text/plain");
        });
        r.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server broke", "text/plain");
        });
        // Captures the fixture because the image bytes are a member of it, which lets tests
        // compare the stored file with what was served.
        r.Get("/avatar.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(image, "image/png");
        });
        // The delay leaves time for a test to drop a receiver or destroy the client while the
        // transfer is still running.
        r.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        server.start();
    }

    // Drains the queue until the completion has filled the slot. On a timeout it records a failure
    // and returns a default response, so the caller never reads an empty optional.
    HttpResponse waitFor(std::optional<HttpResponse>& slot) {
        EXPECT_TRUE(test::drainUntil(queue, [&] { return slot.has_value(); }));
        return slot.value_or(HttpResponse{});
    }

    test::LocalServer<> server;
    MainThreadQueue queue;
    test::TempFolder dir;
    // The explicit length of 11 keeps the zero byte and the two bytes after it, which a plain
    // literal would lose. With the 5000 x characters the image is 5011 bytes.
    std::string image = std::string("\x89PNG\r\n\x1a\n\0\x01\x02", 11) + std::string(5000, 'x');
};

TEST_F(HttpClientTest, aPostCarriesHeadersQueryAndBodyAndCompletesOnTheEventThread) {
    DeferredHttpClient http(queue);
    std::optional<HttpResponse> got;
    std::thread::id completedOn;
    HttpRequest req;
    req.url = server.base() + "/mpdf/examples/prueba.php";
    // The plus sign must be percent-encoded on the way out: a server decodes a bare + in a query
    // as a space, and the echo would then read "ana diet".
    req.query = {{"email", "ana+diet@example.org"}};
    req.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // Already encoded by the caller, so it has to arrive byte for byte and not be encoded a second
    // time.
    req.body = "data=%3Chtml%3E%C3%A9";
    http.request(req, [&](const HttpResponse& r) {
        completedOn = std::this_thread::get_id();
        got = r;
    });
    EXPECT_FALSE(got.has_value()) << "a completion never runs inside the call";
    const HttpResponse r = waitFor(got);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_FALSE(r.isError) << r.errorMessage;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text,
              "email=ana+diet@example.org|type=application/x-www-form-urlencoded|body=data=%3Chtml%3E%C3%A9");
}

TEST_F(HttpClientTest, anErrorStatusIsAReplyNotANetworkError) {
    DeferredHttpClient http(queue);
    std::optional<HttpResponse> got;
    // The fields are method, address, query, headers and body.
    http.request({HttpRequest::Method::get, server.base() + "/fail", {}, {}, ""},
                 [&](const HttpResponse& r) { got = r; });
    const HttpResponse r = waitFor(got);
    // isError tells whether an exchange took place at all; the server's own verdict is in status.
    EXPECT_FALSE(r.isError);
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.text, "server broke");
}

TEST_F(HttpClientTest, noServerListeningIsANetworkError) {
    DeferredHttpClient http(queue);
    // A socket bound and never listening holds a port no server can be on: connecting is refused.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind picks a free one; getsockname then tells which it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);
    std::optional<HttpResponse> got;
    http.request({HttpRequest::Method::post, "http://127.0.0.1:" + std::to_string(port) + "/x", {}, {}, "a"},
                 [&](const HttpResponse& r) { got = r; });
    const HttpResponse r = waitFor(got);
    EXPECT_TRUE(r.isError);
    EXPECT_FALSE(r.errorMessage.empty());
    ::close(sock);
}

TEST_F(HttpClientTest, addressesOutsideTheRulesAreRefusedWithoutAnyTraffic) {
    // Plain http is allowed only to this machine, https to any host, and other schemes nowhere.
    // Several entries merely contain a loopback name: in "127.0.0.1.example.org" it is the start
    // of a longer host.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://example.org/x", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1:1/", true},
        {"http://127.3.4.5/", true},
        {"http://localhost:1/", true},
        {"http://[::1]:1/", true},
        {"https://example.org/", true},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://127.0.0.1@example.org/", false},  // the host is after the user's part
        {"http://localhost.example.org/", false},
        {"HTTP://127.0.0.1:1/", true},
    };
    // An empty reason means the address is allowed.
    for (const auto& [url, allowed] : cases) EXPECT_EQ(whyAddressIsRefused(url).empty(), allowed) << url;

    DeferredHttpClient http(queue);
    std::vector<HttpResponse> got;
    // Three refused addresses, each tried as a request and as a download, make the six completions
    // awaited below.
    for (const char* url : {"http://example.org/report", "ftp://127.0.0.1/", "gopher://x"}) {
        http.request({HttpRequest::Method::post, url, {}, {}, ""},
                     [&](const HttpResponse& r) { got.push_back(r); });
        http.download(url, dir / "x.png", [&](const HttpResponse& r) { got.push_back(r); });
    }
    // Even a refusal known at once goes through the queue, so callers can rely on a completion
    // never running inside their call.
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(test::drainUntil(queue, [&] { return got.size() == 6; }));
    for (const HttpResponse& r : got) {
        EXPECT_TRUE(r.isError);
        // No server answered, so there is no status to give.
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.errorMessage.empty());
    }
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

TEST_F(HttpClientTest, aCompletionWhoseReceiverIsGoneIsDropped) {
    DeferredHttpClient http(queue);
    // The optional last argument ties a completion to the life of an object. The client must not
    // keep that object alive itself, or resetting the pointer below would have no effect.
    auto alive = std::make_shared<int>(1);
    auto gone = std::make_shared<int>(2);
    int aliveCalls = 0, goneCalls = 0, unboundCalls = 0;
    const HttpRequest req{HttpRequest::Method::get, server.base() + "/slow", {}, {}, ""};
    http.request(
        req, [&](const HttpResponse&) { ++aliveCalls; }, alive);
    http.request(
        req, [&](const HttpResponse&) { ++goneCalls; }, gone);
    // With no receiver named, the completion is delivered regardless.
    http.request(req, [&](const HttpResponse&) { ++unboundCalls; });
    gone.reset();  // the scene that asked has been removed
    // Waits only for the two that must arrive; the third cannot be waited for, because the point
    // is that it never comes.
    ASSERT_TRUE(test::drainUntil(queue, [&] { return aliveCalls == 1 && unboundCalls == 1; }));
    // The dropped one was answered with the others (same server, same delay); drain once more.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    queue.drain();
    EXPECT_EQ(goneCalls, 0);
}

TEST_F(HttpClientTest, aDownloadStoresTheFileOnlyWhenItSucceeds) {
    DeferredHttpClient http(queue);
    std::optional<HttpResponse> got;
    // The brackets check that such a name is used literally for the file.
    const fs::path file = dir / "userPhoto[1].png";
    http.download(server.base() + "/avatar.png", file, [&](const HttpResponse& r) { got = r; });
    HttpResponse r = waitFor(got);
    EXPECT_FALSE(r.isError) << r.errorMessage;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(readAll(file), image);

    // A failed download leaves the earlier file as it was and no partial file behind.
    for (const char* path : {"/fail", "/missing"}) {
        // Without this the slot would still hold the previous result and waitFor would return at
        // once.
        got.reset();
        http.download(server.base() + path, file, [&](const HttpResponse& res) { got = res; });
        r = waitFor(got);
        // Unlike a request, a download treats an error status as an error, because the body is not
        // the file that was asked for. "/missing" has no route, so the server answers it with 404.
        EXPECT_TRUE(r.isError) << path;
        EXPECT_EQ(readAll(file), image) << path;
    }
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    // The one entry is the photo; a leftover temporary file would raise the count.
    EXPECT_EQ(entries, 1u);
}

TEST_F(HttpClientTest, repliesAndDownloadsBeyondTheLimitsAreErrors) {
    CurlHttpOptions small;
    // Both limits lie far below the 5011 bytes of the image, so either transfer has to be cut off.
    small.maxResponseBytes = 100;
    small.maxDownloadBytes = 100;
    DeferredHttpClient http(queue, small);
    std::optional<HttpResponse> text, file;
    http.request({HttpRequest::Method::get, server.base() + "/avatar.png", {}, {}, ""},
                 [&](const HttpResponse& r) { text = r; });
    http.download(server.base() + "/avatar.png", dir / "big.png", [&](const HttpResponse& r) { file = r; });
    EXPECT_TRUE(waitFor(text).isError);
    EXPECT_TRUE(waitFor(file).isError);
    EXPECT_FALSE(fs::exists(dir / "big.png"));
}

TEST_F(HttpClientTest, destroyingTheClientWithTransfersRunningDropsTheirCompletions) {
    int calls = 0;
    {
        // The scope destroys the client while the server is still holding back both replies.
        DeferredHttpClient http(queue);
        http.request({HttpRequest::Method::get, server.base() + "/slow", {}, {}, ""},
                     [&](const HttpResponse&) { ++calls; });
        http.download(server.base() + "/slow", dir / "late.txt", [&](const HttpResponse&) { ++calls; });
    }
    // Runs whatever might have been posted before the client went away, so a stray completion
    // would be counted.
    queue.drain();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(dir / "late.txt"));
}

TEST(HttpsTest, certificatesAreCheckedAndATrustedOneIsAccepted) {
    test::TempFolder dir;
    // Writes cert.pem and key.pem, which the server below loads.
    test::writeSelfSignedCertificate(dir.path());
    test::LocalServer<httplib::SSLServer> server((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
    server.routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hi", "text/plain");
    });
    server.start();
    MainThreadQueue queue;
    const HttpRequest req{HttpRequest::Method::get, server.base("https") + "/hello", {}, {}, ""};

    std::optional<HttpResponse> untrusted, trusted;
    // Both clients send the same request to the same server; only the certificates they trust
    // differ.
    DeferredHttpClient systemTrust(queue);
    systemTrust.request(req, [&](const HttpResponse& r) { untrusted = r; });
    CurlHttpOptions withCa;
    // Naming the server's own certificate as the authority is what makes it acceptable to the
    // second client.
    withCa.caFile = (dir / "cert.pem").string();
    DeferredHttpClient ownTrust(queue, withCa);
    ownTrust.request(req, [&](const HttpResponse& r) { trusted = r; });
    ASSERT_TRUE(test::drainUntil(queue, [&] { return untrusted && trusted; }));
    // The server is running and answers the other client, so this error can only come from the
    // certificate check.
    EXPECT_TRUE(untrusted->isError) << "a certificate no one vouches for was accepted";
    EXPECT_FALSE(trusted->isError) << trusted->errorMessage;
    EXPECT_EQ(trusted->text, "hi");
}

TEST(RecordingHttpClient, keepsRequestsAndAnswersThroughTheQueue) {
    MainThreadQueue queue;
    test::TempFolder dir;
    RecordingHttpClient http(queue);
    std::vector<HttpResponse> got;
    // Held until the end of the test, so the first completion is not dropped for want of a
    // receiver.
    auto scene = std::make_shared<int>(0);
    http.request(
        {HttpRequest::Method::post, "https://reports.example/p", {{"email", "a@b.c"}}, {}, "data=x"},
        [&](const HttpResponse& r) { got.push_back(r); }, scene);
    http.download("https://img.example/a.png", dir / "a.png",
                  [&](const HttpResponse& r) { got.push_back(r); });
    http.request({HttpRequest::Method::post, "http://example.org/", {}, {}, ""},
                 [&](const HttpResponse& r) { got.push_back(r); });
    // Refused requests are recorded too, so the indexes follow the order of the calls.
    ASSERT_EQ(http.calls.size(), 3u);
    EXPECT_EQ(http.calls[0].request.query[0].second, "a@b.c");
    EXPECT_TRUE(http.calls[2].answered) << "refused at once, as the real client does";
    // Answers call 0 by hand; for a download the extra argument is the content to store in the
    // file.
    http.complete(0, {false, 200, "", ""});
    http.complete(1, {false, 200, "", ""}, "PNGDATA");
    // A call can be answered only once, and a second attempt throws instead of posting another
    // completion.
    EXPECT_THROW(http.complete(1, {}), std::logic_error);
    // complete() only posts to the queue, so nothing has run before the drain.
    EXPECT_TRUE(got.empty());
    queue.drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(got[0].isError);  // the refusal was posted first
    EXPECT_EQ(readAll(dir / "a.png"), "PNGDATA");
}

}  // namespace
}  // namespace eng
