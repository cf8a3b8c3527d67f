/*
 * Runs HTTP transfers on one worker thread that drives a curl multi handle. request() and
 * download() check the address, fill a Transfer and pass it through start() to a queue guarded by
 * the mutex; run() takes it from there, and finish() turns the outcome into a response. deliver()
 * posts that response to the main thread's queue. Each call makes a promise on that queue, settled
 * either by deliver() or, when the client is destroyed first, by breakPromise().
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <stdexcept>

#include "engine/net/Loopback.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string urlPart(CURLU* u, CURLUPart part) {
    char* value = nullptr;
    // curl allocates the part, so it is copied and given back with curl_free. A part the address
    // does not have comes back as an empty string.
    if (curl_url_get(u, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string out = value;
    curl_free(value);
    return out;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// The address rule once more, through the parser that decides where the transfer goes.
std::string whyCurlRefuses(const std::string& url) {
    CURLU* u = curl_url();
    const bool parsed = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    // Both parts are copied out before the handle that holds them is freed.
    const std::string scheme = parsed ? urlPart(u, CURLUPART_SCHEME) : "";
    const std::string host = parsed ? urlPart(u, CURLUPART_HOST) : "";
    curl_url_cleanup(u);
    if (!parsed || host.empty()) return "not a web address";
    if (scheme == "https") return {};
    if (scheme == "http")
        return isLoopbackHost(host) ? "" : "plain http is allowed to loopback addresses only";
    return "only http and https addresses are fetched";
}

std::string whyRefused(const std::string& url) {
    // An empty string means the address is accepted, here and in both checks.
    std::string why = whyAddressIsRefused(url);
    return why.empty() ? whyCurlRefuses(url) : why;
}

}  // namespace

// All that one transfer needs while curl works on it. It has a single owner at a time: the method
// that builds it, then the incoming queue, then the worker's map. Destroying it releases the curl
// handle, the header list and any unfinished file.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpCompletion done;
    HttpReceiver receiver;
    HttpResponse response;
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
    // Downloads only: written under a temporary name, renamed over `file` once complete.
    fs::path file;
    // While this is set, the destructor deletes the file it names; finish() clears it once the
    // rename has succeeded.
    fs::path partFile;
    std::FILE* out = nullptr;

    ~Transfer() {
        if (out) std::fclose(out);
        if (!partFile.empty()) {
            std::error_code ec;
            fs::remove(partFile, ec);
        }
        curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }

    static size_t onData(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // The bytes kept so far, in the file for a download and in the text otherwise. With a
        // limit of 10 and 8 kept, a block of 2 still fits and a block of 3 stops the transfer.
        const size_t sofar = t->out ? static_cast<size_t>(std::ftell(t->out)) : t->response.text.size();
        if (sofar + n > t->limit) {
            // curl reports only a write error for the short count returned here; this flag lets
            // finish() give the real reason.
            t->tooLarge = true;
            return 0;  // aborts the transfer
        }
        if (t->out) return std::fwrite(data, 1, n, t->out);
        t->response.text.append(data, n);
        return n;
    }
};

CurlHttpClient::CurlHttpClient(MainThreadQueue& queue, CurlHttpOptions options)
    : queue_(queue), options_(std::move(options)) {}

void CurlHttpClient::ensureRunning() {
    // libcurl (and the TLS library under it) and the worker start with the first transfer, not
    // with the app: most runs never make one.
    if (multi_) return;
    // Set up once for the process, however many clients are made.
    static CurlGlobal global;
    // Set before the thread starts, because run() reads it. It is tested above without a lock, so
    // request() and download() have to be called from one thread.
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw std::runtime_error("libcurl could not start");
    worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Wakes the worker out of its poll so that the join does not wait for the poll's timeout. The
    // multi handle is freed only after the join, since the worker uses it until it ends.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::deliver(HttpCompletion done, HttpReceiver receiver, HttpResponse response) {
    // Read before the receiver is moved into the closure. Whether it has expired is asked only
    // when the closure runs, as the receiver may go away in between.
    const bool bound = isBound(receiver);
    queue_.postPromised(
        [done = std::move(done), receiver = std::move(receiver), bound, response = std::move(response)] {
            if (bound && receiver.expired()) return;  // its scene is gone: nothing to tell
            if (done) done(response);
        });
}

void CurlHttpClient::request(HttpRequest request, HttpCompletion done, HttpReceiver receiver) {
    queue_.promise();  // every request ends in exactly one deliver(), or is dropped with the client
    if (std::string why = whyRefused(request.url); !why.empty()) {
        // Even a refused address is answered through the queue, so the caller gets its completion
        // the same way as for a real transfer.
        deliver(std::move(done), std::move(receiver), HttpResponse{true, 0, "", why});
        return;
    }
    ensureRunning();
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->receiver = std::move(receiver);
    t->limit = options_.maxResponseBytes;
    t->easy = curl_easy_init();
    std::string url = request.url;
    if (!request.query.empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + encodeParameters(request.query);
    curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
    if (request.method == HttpRequest::Method::post) {
        // curl does not copy the post data, so the body lives in the Transfer until the end. Its
        // size is given as well, so a body with NUL bytes is sent whole.
        t->body = std::move(request.body);
        curl_easy_setopt(t->easy, CURLOPT_POST, 1L);
        curl_easy_setopt(t->easy, CURLOPT_POSTFIELDS, t->body.c_str());
        curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    }
    for (const auto& [name, value] : request.headers) {
        // A header name or value with a line break could smuggle another header: left out.
        if ((name + value).find_first_of("\r\n") != std::string::npos || name.empty()) continue;
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(t->easy, CURLOPT_HTTPHEADER, t->headers);
    start(std::move(t));
}

void CurlHttpClient::download(std::string url, fs::path file, HttpCompletion done, HttpReceiver receiver) {
    queue_.promise();
    if (std::string why = whyRefused(url); !why.empty()) {
        deliver(std::move(done), std::move(receiver), HttpResponse{true, 0, "", why});
        return;
    }
    ensureRunning();
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->receiver = std::move(receiver);
    t->limit = options_.maxDownloadBytes;
    t->file = std::move(file);
    // A name of its own beside the target, so two downloads or a stale leftover never collide.
    std::string part = t->file.string() + ".part-XXXXXX";
    // mkstemp fills in the X's in place and creates the file. Being in the target's folder, it
    // stays on the same file system, which the later rename needs.
    const int fd = ::mkstemp(part.data());
    if (fd >= 0) {
        // Noted before fdopen, so the destructor removes the file even when opening the stream
        // fails.
        t->partFile = part;
        t->out = ::fdopen(fd, "wb");
        if (t->out == nullptr) ::close(fd);
    }
    if (t->out == nullptr) {
        deliver(std::move(t->done), std::move(t->receiver),
                HttpResponse{true, 0, "", "cannot write " + t->file.string()});
        return;
    }
    t->easy = curl_easy_init();
    curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t->easy, CURLOPT_HTTPGET, 1L);
    start(std::move(t));
}

void CurlHttpClient::start(std::unique_ptr<Transfer> t) {
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects go to https only, so one cannot lead a request out to plain http.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
    // Less than one byte a second for the whole stall time ends the transfer. There is no limit on
    // total time, so a slow but moving download may finish.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, options_.stallTimeoutSeconds);
    // An empty string offers every encoding this libcurl can decode. onData() then sees decoded
    // bytes, so the size limits count the unpacked reply.
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "ForkGauge/1.0");
    {
        std::lock_guard lock(mutex_);
        // From here the worker owns the transfer and may finish and free it at once, so neither it
        // nor its handle may be touched after this.
        incoming_.push_back(std::move(t));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::finish(Transfer& t, int code) {
    HttpResponse& r = t.response;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Only a failed transfer is an error here. A plain request answered with 404 is delivered as a
    // reply with that status, while a download treats anything outside 200 to 299 as an error
    // below.
    if (code != CURLE_OK) {
        r.isError = true;
        r.errorMessage =
            t.tooLarge ? "the reply is too large" : curl_easy_strerror(static_cast<CURLcode>(code));
    }
    if (t.out) {
        // Closing writes out the buffered bytes, so a full disk may show only now; it has to come
        // before the rename.
        const bool written = std::fclose(t.out) == 0;
        t.out = nullptr;
        if (!r.isError && (r.status < 200 || r.status > 299)) {
            r.isError = true;
            r.errorMessage = "the server answered " + std::to_string(r.status);
        }
        if (!r.isError && !written) {
            r.isError = true;
            r.errorMessage = "cannot write " + t.file.string();
        }
        std::error_code ec;
        // The target is replaced only by a complete file. After a 404, say, it stays as it was and
        // the part file goes with the Transfer.
        if (!r.isError) fs::rename(t.partFile, t.file, ec);
        if (ec) {
            r.isError = true;
            r.errorMessage = "cannot write " + t.file.string();
        } else if (!r.isError) {
            t.partFile.clear();
        }
    }
    deliver(std::move(t.done), std::move(t.receiver), std::move(r));
}

void CurlHttpClient::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            while (!incoming_.empty()) {
                std::unique_ptr<Transfer> t = std::move(incoming_.front());
                incoming_.pop_front();
                // Added here rather than in start(), because a multi handle may be used by one
                // thread at a time; only curl_multi_wakeup may be called from another.
                curl_multi_add_handle(multi, t->easy);
                running[t->easy] = std::move(t);
            }
        }
        int still = 0;
        curl_multi_perform(multi, &still);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = running.find(msg->easy_handle);
            // Read before the handle is removed, as the message is no longer valid after that.
            const int code = msg->data.result;
            curl_multi_remove_handle(multi, msg->easy_handle);
            if (it == running.end()) continue;
            finish(*it->second, code);
            // Frees the curl handle, which has already been taken out of the multi handle.
            running.erase(it);
        }
        // Sleeps until a socket has something to do, start() or the destructor wakes it, or a
        // second has passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, t] : running) {
        // The handles leave the multi handle here, before the map frees them and the destructor
        // cleans up the multi handle.
        curl_multi_remove_handle(multi, easy);
        queue_.breakPromise();
    }
    std::lock_guard lock(mutex_);
    // Transfers queued but never started made a promise too, and it is withdrawn in the same way.
    for (size_t i = 0; i < incoming_.size(); ++i) queue_.breakPromise();
    incoming_.clear();
}

}  // namespace eng
