/*
 * Converts between plain decimal text and doubles, giving nothing when the text has another form
 * or the value does not fit the decimals allowed.
 */
#include "tools/build_database/NumberText.h"

#include <cmath>
#include <cstdio>

namespace fg::tools {

bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::optional<double> parsePlainDecimal(std::string_view text) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Digits are required on both sides of a point, so ".5" and "5." are refused.
    if (!isDigits(whole)) return std::nullopt;
    double value = 0;
    for (char c : whole) value = value * 10 + (c - '0');
    if (point == std::string_view::npos) return value;
    const std::string_view fraction = text.substr(point + 1);
    if (!isDigits(fraction)) return std::nullopt;
    double scale = 1;
    double part = 0;
    for (char c : fraction) {
        part = part * 10 + (c - '0');
        scale *= 10;
    }
    // For "12.75" the value is 12, part 75 and scale 100, which gives 12.75.
    return value + part / scale;
}

std::optional<std::string> formatExact(double value, int maxDecimals) {
    if (!std::isfinite(value) || value < 0 || maxDecimals < 0 || maxDecimals > 6) return std::nullopt;
    const double scale = std::pow(10.0, maxDecimals);
    const double scaled = std::round(value * scale);
    // With one decimal, 12.5 scales to 125 and passes; 12.55 scales to 125.5, rounds half a unit
    // away and is refused. The tolerance grows with the value to absorb binary rounding error.
    if (std::fabs(scaled - value * scale) > 1e-6 * (1.0 + value * scale)) return std::nullopt;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, scaled / scale);
    std::string text = buffer;
    // Without this test the zeros of a whole number would go too, turning "100" into "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace fg::tools
