#pragma once
#include <cstddef>
#include <string_view>

namespace eng {

// The length in bytes of the well-formed UTF-8 character at `at`, or 0 when the bytes there are
// not one: a stray or cut sequence, an overlong form (C0 AF, E0 80 AF), a surrogate (ED A0 80) or
// a code point above U+10FFFF (F4 90 80 80).
inline size_t utf8CharLength(std::string_view s, size_t at) {
    if (at >= s.size()) return 0;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;  // below: overlong
        if (c == 0xED) hi = 0x9F;  // above: surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;  // below: overlong
        if (c == 0xF4) hi = 0x8F;  // above: beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + len > s.size()) return 0;
    if (b(1) < lo || b(1) > hi) return 0;
    for (size_t i = 2; i < len; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
    }
    return len;
}

inline bool isValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t len = utf8CharLength(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

}  // namespace eng
