/*
 * Checks how numbers become text and text becomes numbers, along with the rounding and cutting
 * helpers. Formatting rounds exact halves to the even neighbour, while the half-point and whole
 * rounding send them upward, so the two kinds cannot replace each other. Parsing comes in a strict
 * form with a decimal point and a looser one that also finds a comma number inside other text. One
 * test changes the process locale and puts it back at its end.
 */
#include "app/core/Format.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace fg {
namespace {

// Only values that are exact halves in binary go to the even neighbour: 12.5 gives 12, 13.5 gives
// 14 and 0.25 gives 0.2. The double nearest to 0.35 is slightly below it, so it gives 0.3 by
// ordinary rounding. Small negative values keep their minus, as in -0.
TEST(Format, fixedFormatsRoundHalfToEvenAndKeepTheSignOfZero) {
    struct Case {
        double value;
        const char* zero;
        const char* one;
    };
    const Case cases[] = {
        {12.5, "12", "12.5"},    {13.5, "14", "13.5"},
        {7.5, "8", "7.5"},       {-0.3, "-0", "-0.3"},
        {-0.5, "-0", "-0.5"},    {-0.04, "-0", "-0.0"},
        {0.25, "0", "0.2"},      {0.35, "0", "0.3"},
        {22.7731, "23", "22.8"}, {62.5, "62", "62.5"},
        {68.0388, "68", "68.0"}, {-15.0, "-15", "-15.0"},
        {100, "100", "100.0"},   {1e6, "1000000", "1000000.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFixed0(c.value), c.zero) << c.value;
        EXPECT_EQ(formatFixed1(c.value), c.one) << c.value;
    }
}

TEST(Format, formattingIgnoresTheUsersLocale) {
    // A locale with a decimal comma, built by the build for this test (the machine need not have
    // one installed).
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the next setlocale call may overwrite the string that old points to.
    const std::string saved = old ? old : "C";
    ::setenv("LOCPATH", FG_LOCALE_DIR, 1);
    // LOCPATH has to be set before this call, since the C library looks there when it loads the
    // locale. The test stops if loading fails: with a decimal point still in force, the checks
    // below would prove nothing.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "the test locale in " FG_LOCALE_DIR;
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 62.5);
    EXPECT_STREQ(printed, "62,5");  // the locale is in force
    EXPECT_EQ(formatFixed0(62.5), "62");
    EXPECT_EQ(formatFixed1(62.5), "62.5");
    EXPECT_EQ(formatShortest(2.5), "2.5");
    EXPECT_EQ(parseNumber("2.5"), 2.5);
    EXPECT_EQ(parseNumber("2,5"), std::nullopt);
    // The locale belongs to the whole process, so later tests would otherwise print with a comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ::unsetenv("LOCPATH");
}

// Fourteen significant digits hide binary noise: 0.07 * 100 is 7.000000000000001 as a double and
// shows as 7. A whole number of fifteen digits no longer fits and takes the exponent form.
TEST(Format, shortestFormHasAtMostFourteenDigitsAndNoTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2, "2"},
        {2.5, "2.5"},
        {0.3, "0.3"},
        {0.07 * 100, "7"},
        {0.1 + 0.2, "0.3"},
        {150, "150"},
        {99.5, "99.5"},
        {-5, "-5"},
        {1.0 / 3, "0.33333333333333"},
        {123456789012345.0, "1.2345678901234e+14"},
        {0, "0"},
        {68.0388, "68.0388"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatShortest(c.value), c.text) << c.value;
}

TEST(Format, halfPointAndWholeRounding) {
    struct Case {
        double x;
        double half;
        double whole;
    };
    const Case cases[] = {
        {1.25, 1.5, 1}, {1.75, 2, 2},    {1.2, 1, 1},   {1.3, 1.5, 1},  {2.5, 2.5, 3},    {0.24, 0, 0},
        {-0.25, 0, 0},  {-0.3, -0.5, 0}, {6.832, 7, 7}, {0.49, 0.5, 0}, {-1.5, -1.5, -1}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundHalfPoint(c.x), c.half) << c.x;
        EXPECT_DOUBLE_EQ(roundWhole(c.x), c.whole) << c.x;
    }
}

TEST(Format, percentOfBudgetIsGuardedAgainstNoBudget) {
    EXPECT_DOUBLE_EQ(percentOfBudget(35, 40), 87.5);
    EXPECT_DOUBLE_EQ(percentOfBudget(-6, 40), -15);
    EXPECT_DOUBLE_EQ(percentOfBudget(7, 20), 35);
    EXPECT_EQ(percentOfBudget(10, 0), 0);
    EXPECT_EQ(percentOfBudget(10, -3), 0);
    // NaN needs its own case because every ordered comparison with it is false, so a test for
    // budget <= 0 alone would let it through.
    EXPECT_EQ(percentOfBudget(10, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(formatFixed0(percentOfBudget(10, 0)), "0");
}

// The limit counts bytes, and a character that does not fit whole is dropped. In the brûlée text,
// 10 bytes end in the middle of the two-byte û, so the 9 bytes before it remain. A first character
// wider than the limit leaves an empty string.
TEST(Format, byteCutNeverSplitsACharacter) {
    struct Case {
        const char* text;
        size_t n;
        const char* cut;
    };
    const Case cases[] = {
        {"Paella", 14, "Paella"},
        {"Macarrones con tomate", 14, "Macarrones con"},
        {"Crème brûlée", 3, "Cr"},  // "è" is two bytes: bytes 3-4
        {"Crème brûlée", 4, "Crè"},
        {"Crème brûlée", 10, "Crème br"},  // "û" straddles the cut
        {"日本語", 4, "日"},
        {"日本語", 2, ""},
        {"€", 3, "€"},
        {"abc", 0, ""},
        {"", 5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cutUtf8Bytes(c.text, c.n), c.cut) << c.text << " " << c.n;
}

// The text must be digits with at most one point and at least one digit on either side of it. A
// minus is accepted only with Sign::allowMinus; spaces, a plus, exponents, hex and words are
// refused rather than read in part.
TEST(Format, strictNumberGrammar) {
    struct Case {
        const char* text;
        std::optional<double> unsignedValue;
        std::optional<double> signedValue;
    };
    const std::optional<double> no;
    const Case cases[] = {
        {"12", 12, 12},  {"12.5", 12.5, 12.5}, {".5", 0.5, 0.5},  {"12.", 12, 12},   {"7.25", 7.25, 7.25},
        {"0", 0, 0},     {"-1", no, -1},       {"-.5", no, -0.5}, {"", no, no},      {".", no, no},
        {"-", no, no},   {"1e2", no, no},      {"0x1F", no, no},  {"nan", no, no},   {"inf", no, no},
        {" 12", no, no}, {"12 ", no, no},      {"+5", no, no},    {"1.2.3", no, no}, {"2,5", no, no},
        {"--1", no, no}, {"12a", no, no},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseNumber(c.text), c.unsignedValue) << c.text;
        EXPECT_EQ(parseNumber(c.text, Sign::allowMinus), c.signedValue) << c.text;
    }
    // Too large to be finite.
    EXPECT_EQ(parseNumber(std::string(400, '9')), std::nullopt);
    // Still finite, as the largest double is about 1.8e308, so a long text is not refused for its
    // length.
    EXPECT_EQ(parseNumber("1" + std::string(308, '0')), 1e308);
}

// A text that is a point number as a whole is taken with any number of decimals and a minus.
// Otherwise the first run of digits, comma and a single digit counts, wherever it stands: "1 2,5"
// gives 2.5. "2,55" gives nothing, because two digits follow the comma.
TEST(Format, decimalRuleTakesAPointNumberOrOneDigitAfterAComma) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const std::optional<double> no;
    const Case cases[] = {
        {"2,5", 2.5},   {"2.55", 2.55}, {"2,55", no}, {"abc", no},    {"", no},
        {"62,", no},    {"12", 12},     {".5", 0.5},  {"-1", -1},     {"about 3,5 g", 3.5},
        {"1 2,5", 2.5}, {"1e2", no},    {"0x1F", no}, {"2,5,7", 2.5}, {"a,5", no},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(parseDecimal(std::string(400, '9') + ",5"), std::nullopt);
}

// This search accepts more than parseDecimal: it returns both fraction digits of 62,55 and leaves
// their number to the caller. Digits are needed on both sides of the comma.
TEST(Format, commaRunIsTheFirstOneAndKeepsAllItsFractionDigits) {
    auto c = findCommaNumber("x 62,55 and 7,1");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->whole, 62);
    EXPECT_EQ(c->fraction, "55");
    EXPECT_FALSE(findCommaNumber("62,"));
    EXPECT_FALSE(findCommaNumber(",5"));
}

}  // namespace
}  // namespace fg
