#pragma once
#include <string>

#include "engine/net/UrlEncoding.h"

namespace eng {

struct OAuthCredentials {
    std::string consumerKey;
    std::string consumerSecret;
    std::string token;  // empty when signing with the consumer alone
    std::string tokenSecret;
};

// OAuth 1.0a request signing with HMAC-SHA1 (RFC 5849, section 3.4).
class OAuth1Signer {
  public:
    // "scheme://host[:port]/path": scheme and host in lower case, default ports dropped, the
    // query and fragment removed.
    static std::string baseStringUri(const std::string& url);
    // METHOD&uri&parameters, the parameters (decoded pairs from the query, a form body and the
    // oauth_ protocol values) encoded, sorted and joined.
    static std::string signatureBaseString(const std::string& method, const std::string& url,
                                           const Parameters& parameters);
    // base64(HMAC-SHA1(encode(consumerSecret) & encode(tokenSecret), baseString)).
    static std::string hmacSha1Signature(const std::string& baseString, const std::string& consumerSecret,
                                         const std::string& tokenSecret);

    explicit OAuth1Signer(OAuthCredentials credentials) : credentials_(std::move(credentials)) {}
    // The protocol values, the signature included, for one request. `parameters` are the
    // request's own (query and form body), decoded.
    Parameters protocolParameters(const std::string& method, const std::string& url,
                                  const Parameters& parameters, const std::string& nonce,
                                  int64_t timestamp) const;
    // The Authorization header value: OAuth k="v", ... with values percent-encoded.
    static std::string authorizationHeader(const Parameters& protocolParameters);

  private:
    OAuthCredentials credentials_;
};

// A fresh random nonce (hex) from the kernel's random source.
std::string oauthNonce();

}  // namespace eng
