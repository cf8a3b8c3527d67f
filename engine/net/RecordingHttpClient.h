#pragma once
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"

namespace eng {

// Keeps each request for a test or a headless run, which answers it with complete(); the answer
// reaches the completion through the event queue, like a real reply. Refuses what the real
// client refuses.
class RecordingHttpClient final : public HttpClient {
  public:
    struct Call {
        HttpRequest request;
        std::filesystem::path downloadFile;  // empty for a plain request
        HttpCompletion done;
        HttpReceiver receiver;
        bool answered = false;
    };

    explicit RecordingHttpClient(MainThreadQueue& queue) : queue_(queue) {}

    void request(HttpRequest request, HttpCompletion done, HttpReceiver receiver = {}) override;
    void download(std::string url, std::filesystem::path file, HttpCompletion done,
                  HttpReceiver receiver = {}) override;

    // Answers call `index` once; a download's `fileBytes` are written to its file first when
    // the response is not an error.
    void complete(size_t index, HttpResponse response, const std::string& fileBytes = {});

    std::vector<Call> calls;

  private:
    void post(Call& call, HttpResponse response);
    MainThreadQueue& queue_;  // not owned
};

}  // namespace eng
