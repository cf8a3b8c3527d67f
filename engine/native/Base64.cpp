#include "engine/native/Base64.h"

namespace eng {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64Encode(std::string_view bytes, size_t lineLength) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4 + 8);
    size_t column = 0;
    auto put = [&](char c) {
        if (lineLength > 0 && column == lineLength) {
            out += "\r\n";
            column = 0;
        }
        out += c;
        ++column;
    };
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
        if (n > 1) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (n > 2) chunk |= static_cast<uint8_t>(bytes[i + 2]);
        put(alphabet[(chunk >> 18) & 63]);
        put(alphabet[(chunk >> 12) & 63]);
        put(n > 1 ? alphabet[(chunk >> 6) & 63] : '=');
        put(n > 2 ? alphabet[chunk & 63] : '=');
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string out;
    uint32_t chunk = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int v = valueOf(c);
        if (v < 0 || padding) return std::nullopt;
        chunk = (chunk << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((chunk >> bits) & 0xff);
        }
    }
    return out;
}

}  // namespace eng
