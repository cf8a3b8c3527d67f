#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/UrlEncoding.h"

namespace eng {

struct HttpRequest {
    enum class Method { get, post };
    Method method = Method::post;
    std::string url;     // http(s)://host[:port]/path, without a query
    Parameters query;    // appended percent-encoded
    Parameters headers;  // name, value
    std::string body;    // sent as it stands (POST)
};

struct HttpResponse {
    // True when no reply came (refused address, network failure, a download that failed).
    bool isError = false;
    long status = 0;
    std::string text;          // the reply's body; empty for a download
    std::string errorMessage;  // why, when isError
};

using HttpCompletion = std::function<void(const HttpResponse&)>;
// Ties a completion to its receiver (a scene): once every shared_ptr to the receiver is gone, the
// completion is dropped unrun. An empty weak_ptr (the default) means "always deliver".
using HttpReceiver = std::weak_ptr<const void>;

// True for a receiver given by the caller (alive or gone), false for the empty default.
inline bool isBound(const HttpReceiver& r) {
    return r.owner_before(HttpReceiver{}) || HttpReceiver{}.owner_before(r);
}

// Asynchronous HTTP. Completions always run on the event thread, from MainThreadQueue::drain,
// never inside the call that made the request. Plain http is allowed only to loopback
// addresses; https always checks certificates.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual void request(HttpRequest request, HttpCompletion done, HttpReceiver receiver = {}) = 0;
    // Stores the body of a successful (2xx) GET of `url` in `file`; on any failure the file is
    // left as it was and the completion reports an error.
    virtual void download(std::string url, std::filesystem::path file, HttpCompletion done,
                          HttpReceiver receiver = {}) = 0;
};

// The rule for which addresses may be fetched: https anywhere, http to loopback only.
// Empty when allowed, else the reason.
std::string whyAddressIsRefused(const std::string& url);

}  // namespace eng
