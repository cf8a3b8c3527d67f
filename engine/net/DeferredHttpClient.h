#pragma once
#include <memory>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/HttpClient.h"

namespace eng {

// HTTP on libcurl (CurlHttpClient) from the network module, which the first transfer loads, so
// that libcurl and the TLS libraries under it stay unloaded in a run that never fetches anything.
// An address the rule refuses is refused without loading it. When the module cannot be loaded,
// every transfer ends in an error saying why, as a failed connection would.
class DeferredHttpClient final : public HttpClient {
  public:
    explicit DeferredHttpClient(MainThreadQueue& queue, CurlHttpOptions options = {});
    ~DeferredHttpClient() override;
    DeferredHttpClient(const DeferredHttpClient&) = delete;
    DeferredHttpClient& operator=(const DeferredHttpClient&) = delete;

    void request(HttpRequest request, HttpCompletion done, HttpReceiver receiver = {}) override;
    void download(std::string url, std::filesystem::path file, HttpCompletion done,
                  HttpReceiver receiver = {}) override;

  private:
    HttpClient* client();  // null when the module cannot be loaded (error_ says why)
    void fail(HttpCompletion done, HttpReceiver receiver, std::string why);

    MainThreadQueue& queue_;  // not owned; outlives the client
    CurlHttpOptions options_;
    std::unique_ptr<HttpClient> client_;
    bool tried_ = false;
    std::string error_;
};

}  // namespace eng
