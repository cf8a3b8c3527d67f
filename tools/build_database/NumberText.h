#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fg::tools {

// A plain decimal as the sources and the quantity column write it: digits, optionally a point and
// more digits ("12", "12.5"). No sign, exponent, blanks or locale; anything else gives nothing.
std::optional<double> parsePlainDecimal(std::string_view text);

// True when `text` is one or more ASCII digits.
bool isDigits(std::string_view text);

// `value` written with at most `maxDecimals` fraction digits and no trailing zeros, or nothing
// when it needs more (so that a quantity is written exactly, never silently rounded).
std::optional<std::string> formatExact(double value, int maxDecimals);

}  // namespace fg::tools
