/*
 * Converts between raw text and its percent-encoded form, for single strings and for whole
 * parameter lists. The list functions split or join at '&' and '=' around the string functions, so
 * separators inside a name or value survive the round trip.
 */
#include "engine/net/UrlEncoding.h"

namespace eng {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Read as unsigned so that c >> 4 stays within 0 to 15 for bytes above 127: 0xC3 gives "%C3".
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string encodeParameters(const Parameters& parameters) {
    std::string out;
    for (const auto& [key, value] : parameters) {
        // Each pair adds at least '=', so `out` is empty only before the first one.
        if (!out.empty()) out += '&';
        out += percentEncode(key) + '=' + percentEncode(value);
    }
    return out;
}

std::string percentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, a slash. The result isn't scanned again, so "%2541"
            // becomes "%41", and "%2B" gives a plus even when plusIsSpace is set.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;  // a stray "%" stays as it is
        }
    }
    return out;
}

Parameters decodeParameters(std::string_view text, bool plusIsSpace) {
    Parameters out;
    while (!text.empty()) {
        const size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        if (!pair.empty()) {
            // Split at the first '=' and before decoding: "a=b=c" gives "a" and "b=c", and "a&&b="
            // gives two pairs, both with empty values.
            const size_t eq = pair.find('=');
            out.emplace_back(
                percentDecode(pair.substr(0, eq), plusIsSpace),
                eq == std::string_view::npos ? "" : percentDecode(pair.substr(eq + 1), plusIsSpace));
        }
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
    }
    return out;
}

}  // namespace eng
