#include "engine/net/HttpClient.h"

#include <glib.h>

#include "engine/net/Loopback.h"

namespace eng {

std::string whyAddressIsRefused(const std::string& url) {
    // GLib's RFC 3986 parser, already loaded with the text engine; the network module checks
    // again with libcurl's own parser, the one that decides where a transfer goes.
    gchar* scheme = nullptr;
    gchar* host = nullptr;
    const bool parsed = g_uri_split(url.c_str(), G_URI_FLAGS_NONE, &scheme, nullptr, &host, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
    const std::string s = scheme ? std::string(scheme) : "", h = host ? std::string(host) : "";
    g_free(scheme);
    g_free(host);
    if (!parsed || h.empty()) return "not a web address";
    gchar* lower = g_ascii_strdown(s.c_str(), -1);
    const std::string kind = lower;
    g_free(lower);
    if (kind == "https") return {};
    if (kind == "http") return isLoopbackHost(h) ? "" : "plain http is allowed to loopback addresses only";
    return "only http and https addresses are fetched";
}

}  // namespace eng
