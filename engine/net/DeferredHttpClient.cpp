/*
 * Stands in for the real HTTP client and loads the module that holds it when the first acceptable
 * address is asked for. Later calls are passed straight on to that client; if it could not be
 * made, each one fails with the stored error.
 */
#include "engine/net/DeferredHttpClient.h"

#include <cstdio>

#include "engine/core/LoadableModule.h"

namespace eng {

namespace {

// One module object for the process, shared by every DeferredHttpClient.
LoadableModule& httpModule() {
    static LoadableModule module("http");
    return module;
}

}  // namespace

DeferredHttpClient::DeferredHttpClient(MainThreadQueue& queue, CurlHttpOptions options)
    : queue_(queue), options_(std::move(options)) {}

DeferredHttpClient::~DeferredHttpClient() = default;

HttpClient* DeferredHttpClient::client() {
    // Loading is tried once. A failure is remembered, and later calls get null without a new
    // attempt.
    if (tried_) return client_.get();
    tried_ = true;
    using Make = HttpClient*(MainThreadQueue*, const CurlHttpOptions*);
    if (auto* make = httpModule().function<Make>("forkgauge_http_client"))
        client_.reset(make(&queue_, &options_));
    if (!client_) {
        error_ = "no network: " + httpModule().error();
        std::fprintf(stderr, "forkgauge: %s\n", error_.c_str());
    }
    return client_.get();
}

void DeferredHttpClient::fail(HttpCompletion done, HttpReceiver receiver, std::string why) {
    // As from the real client: on the event thread, later, and not to a receiver that is gone.
    const bool bound = isBound(receiver);
    // A plain post: no promise was made for a call that ends here.
    queue_.post([done = std::move(done), receiver = std::move(receiver), bound, why = std::move(why)] {
        if (bound && receiver.expired()) return;
        if (done) done(HttpResponse{true, 0, "", why});
    });
}

void DeferredHttpClient::request(HttpRequest request, HttpCompletion done, HttpReceiver receiver) {
    // Checked before client(), so a refused address does not load the module.
    if (std::string why = whyAddressIsRefused(request.url); !why.empty())
        return fail(std::move(done), std::move(receiver), std::move(why));
    // The arguments are moved only when there is a client, so they are still whole for fail()
    // below.
    if (HttpClient* c = client()) return c->request(std::move(request), std::move(done), std::move(receiver));
    fail(std::move(done), std::move(receiver), error_);
}

void DeferredHttpClient::download(std::string url, std::filesystem::path file, HttpCompletion done,
                                  HttpReceiver receiver) {
    if (std::string why = whyAddressIsRefused(url); !why.empty())
        return fail(std::move(done), std::move(receiver), std::move(why));
    if (HttpClient* c = client())
        return c->download(std::move(url), std::move(file), std::move(done), std::move(receiver));
    fail(std::move(done), std::move(receiver), error_);
}

}  // namespace eng
