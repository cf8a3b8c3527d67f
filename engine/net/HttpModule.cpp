// The entry of the network module, the one part of the engine that links libcurl: the engine
// loads it with the first transfer (DeferredHttpClient).
#include "engine/core/LoadableModule.h"
#include "engine/net/CurlHttpClient.h"

FG_MODULE_ENTRY eng::HttpClient* forkgauge_http_client(eng::MainThreadQueue* queue,
                                                       const eng::CurlHttpOptions* options) {
    return new eng::CurlHttpClient(*queue, *options);
}
