/*
 * Turns a request and a set of credentials into the OAuth 1.0a protocol values, signature
 * included, and lays them out as a header value. protocolParameters drives the chain: the address
 * is normalised, the parameters are encoded and sorted into a base string, and that string is
 * hashed under a key made of both secrets. The caller supplies nonce and timestamp, so equal
 * inputs give equal signatures. authorizationHeader then formats the list that protocolParameters
 * returned.
 */
#include "engine/net/OAuth1Signer.h"

#include <glib.h>
#include <sys/random.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/native/Base64.h"

namespace eng {

namespace {

// ASCII only, so the locale has no say: setting bit 0x20 turns 'A' (0x41) into 'a' (0x61).
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    return s;
}

}  // namespace

std::string OAuth1Signer::baseStringUri(const std::string& url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return url;
    const std::string scheme = lower(url.substr(0, schemeEnd));
    std::string rest = url.substr(schemeEnd + 3);
    // Cut before the path is looked for, so that a slash in a query doesn't start the path:
    // "host?u=/x" leaves "host", whose path becomes "/".
    rest = rest.substr(0, rest.find_first_of("?#"));
    const size_t slash = rest.find('/');
    std::string authority = lower(rest.substr(0, slash));
    const std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // The last colon starts a port only when no ']' follows it: in "[::1]" it belongs to the
    // address, in "[::1]:443" it precedes port 443.
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        if ((scheme == "http" && port == "80") || (scheme == "https" && port == "443"))
            authority.resize(colon);
    }
    return scheme + "://" + authority + path;
}

std::string OAuth1Signer::signatureBaseString(const std::string& method, const std::string& url,
                                              const Parameters& parameters) {
    std::vector<std::pair<std::string, std::string>> encoded;
    for (const auto& [key, value] : parameters)
        encoded.emplace_back(percentEncode(key), percentEncode(value));
    // Sorted after encoding, because the signature depends on the order of the encoded bytes;
    // pairs with equal names are ordered by value.
    std::sort(encoded.begin(), encoded.end());
    std::string joined;
    for (const auto& [key, value] : encoded) {
        if (!joined.empty()) joined += '&';
        joined += key + '=' + value;
    }
    std::string upper = method;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    // The joined parameters are encoded a second time, so their own '&' and '=' can't be mistaken
    // for separators: a blank in a value is "%20" in `joined` and "%2520" here.
    return upper + '&' + percentEncode(baseStringUri(url)) + '&' + percentEncode(joined);
}

std::string OAuth1Signer::hmacSha1Signature(const std::string& baseString, const std::string& consumerSecret,
                                            const std::string& tokenSecret) {
    // The '&' stays even when the token secret is empty, so signing with the consumer alone uses
    // "secret&" as key.
    const std::string key = percentEncode(consumerSecret) + '&' + percentEncode(tokenSecret);
    // GLib's HMAC, already loaded with the text engine, rather than a TLS library of its own.
    GHmac* hmac = g_hmac_new(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(key.data()), key.size());
    if (hmac == nullptr) throw std::runtime_error("HMAC-SHA1 failed");
    g_hmac_update(hmac, reinterpret_cast<const guchar*>(baseString.data()),
                  static_cast<gssize>(baseString.size()));
    guint8 digest[20];
    // In: the buffer's size; out: the bytes written, 20 for SHA-1.
    gsize length = sizeof digest;
    g_hmac_get_digest(hmac, digest, &length);
    g_hmac_unref(hmac);
    return base64Encode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

Parameters OAuth1Signer::protocolParameters(const std::string& method, const std::string& url,
                                            const Parameters& parameters, const std::string& nonce,
                                            int64_t timestamp) const {
    Parameters oauth = {
        {"oauth_consumer_key", credentials_.consumerKey},
        {"oauth_nonce", nonce},
        {"oauth_signature_method", "HMAC-SHA1"},
        {"oauth_timestamp", std::to_string(timestamp)},
        {"oauth_version", "1.0"},
    };
    if (!credentials_.token.empty()) oauth.emplace_back("oauth_token", credentials_.token);
    // The signature covers the request's own parameters and the protocol values together, but only
    // the protocol values are returned. It is appended after `all` is built, as it can't cover
    // itself.
    Parameters all = parameters;
    all.insert(all.end(), oauth.begin(), oauth.end());
    oauth.emplace_back("oauth_signature",
                       hmacSha1Signature(signatureBaseString(method, url, all), credentials_.consumerSecret,
                                         credentials_.tokenSecret));
    return oauth;
}

std::string OAuth1Signer::authorizationHeader(const Parameters& protocolParameters) {
    std::string header = "OAuth ";
    for (size_t i = 0; i < protocolParameters.size(); ++i) {
        if (i > 0) header += ", ";
        header += percentEncode(protocolParameters[i].first) + "=\"" +
                  percentEncode(protocolParameters[i].second) + '"';
    }
    return header;
}

std::string oauthNonce() {
    unsigned char bytes[16];
    // The kernel's random source, as a nonce must not be guessable.
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        throw std::runtime_error("no random bytes for a nonce");
    // Two digits a byte, zero-padded (7 gives "07"), so the nonce is always 32 characters; `buf`
    // has room for the two and the terminating null.
    std::string hex;
    char buf[3];
    for (unsigned char b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        hex += buf;
    }
    return hex;
}

}  // namespace eng
