#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fg {

// Number formatting and parsing in the C locale, whatever the user's locale, so that a
// stored "62.5" reads back the same on every device and printed figures never show a comma.

// printf "%.0f" and "%.1f": nearest, an exact half to the even neighbour (12.5 -> "12",
// 13.5 -> "14"); a value between -0.5 and 0 keeps its sign ("-0").
std::string formatFixed0(double value);
std::string formatFixed1(double value);

// A number joined into a text without a format: at most 14 significant digits, no trailing
// zeros and no trailing point ("2", "2.5", "0.3"; 0.07 * 100 gives "7").
std::string formatShortest(double value);

// Half points: floor(2x + 0.5) / 2, an exact quarter going up (1.25 -> 1.5).
double roundHalfPoint(double x);
// Whole points: floor(x + 0.5).
double roundWhole(double x);

// value * 100 / budget. A budget that is not above 0 (no profile yet) gives 0 rather than
// an infinite or undefined percentage.
double percentOfBudget(double value, double budget);

// The first `maxBytes` bytes of `text`, shortened further so that no UTF-8 character is split.
std::string cutUtf8Bytes(std::string_view text, size_t maxBytes);

// A file name as a message shows it: a line may break after each '.', '-' and '_' (a zero-width
// space follows them), so a long name wraps whole instead of being cut with "…".
std::string breakableFileName(std::string_view name);

enum class Sign { unsigned_, allowMinus };

// The whole text as a number in the usual notation with a point: digits with an optional
// point part ("12", "12.", "12.5") or a point part alone (".5"), with a leading "-" only when
// `sign` allows it. No blanks, exponent, hex, inf or nan; a value too large to be finite is
// refused.
std::optional<double> parseNumber(std::string_view text, Sign sign = Sign::unsigned_);

// The first run of digits, a comma and digits anywhere in `text` ("2,5" in "about 2,5 g").
struct CommaNumber {
    double whole = 0;
    std::string fraction;  // the digits after the comma, at least one
};
std::optional<CommaNumber> findCommaNumber(std::string_view text);

// The decimal rule of the number fields: the whole text as a signed number with a point, else
// the first comma run when it has exactly one digit after the comma (2,5 -> 2.5; 2,55 refused).
std::optional<double> parseDecimal(std::string_view text);

// The largest grams, kcal, fat or quantity a field takes, either sign: more is a slip of the
// finger, not a food (one of 10^77 FGS once was). Beyond it the field gets the refusal text.
inline constexpr double kMaxEnteredAmount = 10000;

}  // namespace fg
