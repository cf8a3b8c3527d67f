/*
 * Stores requests in `calls` instead of sending them and delivers answers through the main-thread
 * queue. A refused address is answered at once by post(); the others wait for complete(), which
 * goes through post() too.
 */
#include "engine/net/RecordingHttpClient.h"

#include <fstream>
#include <stdexcept>

namespace eng {

// A refused call is recorded as well, so it takes up an index, and it already counts as answered:
// complete() on it throws.
void RecordingHttpClient::request(HttpRequest request, HttpCompletion done, HttpReceiver receiver) {
    calls.push_back({std::move(request), {}, std::move(done), std::move(receiver)});
    if (std::string why = whyAddressIsRefused(calls.back().request.url); !why.empty())
        post(calls.back(), HttpResponse{true, 0, "", why});
}

void RecordingHttpClient::download(std::string url, std::filesystem::path file, HttpCompletion done,
                                   HttpReceiver receiver) {
    HttpRequest get;
    get.method = HttpRequest::Method::get;
    get.url = std::move(url);
    calls.push_back({std::move(get), std::move(file), std::move(done), std::move(receiver)});
    if (std::string why = whyAddressIsRefused(calls.back().request.url); !why.empty())
        post(calls.back(), HttpResponse{true, 0, "", why});
}

void RecordingHttpClient::complete(size_t index, HttpResponse response, const std::string& fileBytes) {
    if (index >= calls.size() || calls[index].answered) throw std::logic_error("no such unanswered call");
    Call& call = calls[index];
    if (!call.downloadFile.empty() && !response.isError)
        std::ofstream(call.downloadFile, std::ios::binary) << fileBytes;
    post(call, std::move(response));
}

void RecordingHttpClient::post(Call& call, HttpResponse response) {
    call.answered = true;
    // expired() is also true for the empty default receiver, so `bound` is what keeps a call
    // without a receiver from being dropped.
    const bool bound = isBound(call.receiver);
    // Captures copies, since `calls` may grow and move its elements before the queue runs this.
    queue_.post([done = call.done, receiver = call.receiver, bound, response = std::move(response)] {
        if (bound && receiver.expired()) return;
        if (done) done(response);
    });
}

}  // namespace eng
