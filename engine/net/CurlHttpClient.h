#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"

namespace eng {

struct CurlHttpOptions {
    long connectTimeoutSeconds = 20;
    // A transfer that moves no byte for this long is given up.
    long stallTimeoutSeconds = 60;
    size_t maxResponseBytes = 8u << 20;
    size_t maxDownloadBytes = 32u << 20;
    // A CA bundle in place of the system's (tests); certificates are checked either way.
    std::string caFile;
};

// HTTP on libcurl: one worker thread drives every transfer with a curl multi handle and posts
// each completion to the event thread's queue. Destroying the client stops the worker; the
// completions of transfers still running are then dropped.
class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(MainThreadQueue& queue, CurlHttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void request(HttpRequest request, HttpCompletion done, HttpReceiver receiver = {}) override;
    void download(std::string url, std::filesystem::path file, HttpCompletion done,
                  HttpReceiver receiver = {}) override;

    struct Transfer;

  private:
    void ensureRunning();
    void start(std::unique_ptr<Transfer> transfer);
    void run();
    void finish(Transfer& transfer, int curlCode);
    void deliver(HttpCompletion done, HttpReceiver receiver, HttpResponse response);

    MainThreadQueue& queue_;  // not owned; outlives the client
    CurlHttpOptions options_;
    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::mutex mutex_;
    std::deque<std::unique_ptr<Transfer>> incoming_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace eng
