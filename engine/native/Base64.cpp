#include "engine/native/Base64.h"

#include <memory>

#include <glib.h>

namespace eng {

namespace {

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

struct GFree {
    void operator()(void* p) const { g_free(p); }
};

}  // namespace

std::string base64Encode(std::string_view bytes, size_t lineLength) {
    const std::unique_ptr<gchar, GFree> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
    const std::string_view text(encoded.get());
    if (lineLength == 0) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / lineLength * 2);
    for (size_t i = 0; i < text.size(); i += lineLength) {
        if (i > 0) out += "\r\n";
        out += text.substr(i, lineLength);
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // GLib skips characters outside the alphabet; a stray one here means the text is not base64,
    // so the text is checked first: line breaks and blanks may stand anywhere, padding only last.
    std::string clean;
    clean.reserve(text.size());
    bool padding = false;
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
        if (c == '=') {
            padding = true;
        } else if (!isAlphabet(c) || padding) {
            return std::nullopt;
        }
        clean += c;
    }
    gsize length = 0;
    const std::unique_ptr<guchar, GFree> decoded(g_base64_decode(clean.c_str(), &length));
    return std::string(reinterpret_cast<const char*>(decoded.get()), length);
}

}  // namespace eng
