/*
 * Turns doubles into C-locale text and text back into doubles, with the rounding and byte cutting
 * that shown figures and names need. The formatters share one to_chars wrapper. On the way in,
 * parseDecimal tries parseNumber on the whole text and falls back on findCommaNumber, which hands
 * its own digit run to parseNumber. No state is kept between calls, and unreadable input comes
 * back as an empty optional.
 */
#include "app/core/Format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace fg {
namespace {

constexpr int kShortestDigits = 14;

std::string toChars(double value, std::chars_format fmt, int precision) {
    // Room for the longest fixed output requested below: 309 integer digits for the largest
    // double, plus sign, point and one decimal.
    char buf[512];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, fmt, precision);
    if (ec != std::errc{}) return {};
    return std::string(buf, end);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// std::to_chars is locale-independent and rounds as printf does in the C locale.
std::string formatFixed0(double value) {
    return toChars(value, std::chars_format::fixed, 0);
}
std::string formatFixed1(double value) {
    return toChars(value, std::chars_format::fixed, 1);
}

std::string formatShortest(double value) {
    // "%.14g" already drops trailing zeros and a trailing point.
    return toChars(value, std::chars_format::general, kShortestDigits);
}

double roundHalfPoint(double x) {
    return std::floor(2 * x + 0.5) / 2;
}
double roundWhole(double x) {
    return std::floor(x + 0.5);
}

double percentOfBudget(double value, double budget) {
    // Written as !(budget > 0) so that a NaN budget, for which the comparison is false, also gives
    // 0.
    if (!(budget > 0) || !std::isfinite(budget)) return 0;
    return value * 100 / budget;
}

std::string breakableFileName(std::string_view name) {
    std::string out;
    for (char c : name) {
        out += c;
        if (c == '.' || c == '-' || c == '_') out += "\u200B";
    }
    return out;
}

std::string cutUtf8Bytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[n] is the first byte dropped, in range because the text is longer than maxBytes. For a
    // lone two-byte character and maxBytes 1 it is a continuation byte, so n falls to 0 and the
    // result is empty.
    size_t n = maxBytes;
    // Back off over continuation bytes (10xxxxxx) so the cut falls before a character's lead byte.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

std::optional<double> parseNumber(std::string_view text, Sign sign) {
    size_t i = 0;
    if (sign == Sign::allowMinus && i < text.size() && text[i] == '-') ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++intDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++fracDigits;
    }
    // An empty text, "-" and "." hold no digit and leave here, so text[0] and norm.back() below
    // have a character to read.
    if (i != text.size() || intDigits + fracDigits == 0) return std::nullopt;
    // from_chars gets a normalised copy without the sign: digits, point, digits.
    bool negative = text[0] == '-';
    std::string norm;
    norm.reserve(text.size() + 1);
    if (intDigits == 0) norm.push_back('0');
    norm.append(text.substr(negative ? 1 : 0));
    if (norm.back() == '.') norm.pop_back();
    double value = 0;
    auto [ptr, ec] = std::from_chars(norm.data(), norm.data() + norm.size(), value, std::chars_format::fixed);
    if (ec != std::errc{} || ptr != norm.data() + norm.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<CommaNumber> findCommaNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        // A digit must follow the comma directly: "3, 4" has no match, while in "12 or 2,5" the 12
        // is passed over and the scan goes on to 2,5.
        if (i + 1 < text.size() && text[i] == ',' && isDigit(text[i + 1])) {
            size_t fracStart = i + 1, j = fracStart;
            while (j < text.size() && isDigit(text[j])) ++j;
            auto whole = parseNumber(text.substr(start, i - start));
            if (!whole) return std::nullopt;  // a run too long to be a finite number
            return CommaNumber{*whole, std::string(text.substr(fracStart, j - fracStart))};
        }
    }
    return std::nullopt;
}

std::optional<double> parseDecimal(std::string_view text) {
    if (auto n = parseNumber(text, Sign::allowMinus)) return n;
    // Other text may surround the comma run, but only the first run counts: "2,55 or 3,5" is
    // refused.
    auto c = findCommaNumber(text);
    if (!c || c->fraction.size() != 1) return std::nullopt;
    return c->whole + (c->fraction[0] - '0') * 0.1;
}

}  // namespace fg
