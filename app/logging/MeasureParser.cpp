/*
 * Turns the measure columns of a food record into names with reference quantities, and reads the
 * quantity a user types. Names and references are matched by position, and whatever is missing
 * keeps the defaults of Measure.
 */
#include "app/logging/MeasureParser.h"

#include <algorithm>
#include <regex>

#include "app/core/Format.h"

namespace fg {
namespace {

// Each form is looked for at its first place in the text, with nothing required around it.
const std::regex& quantityForm(int n) {
    static const std::regex forms[] = {
        std::regex(R"((\d+(?:\.\d+)?))"),
        std::regex(R"((\d+),(\d+\.\d+))"),
        std::regex(R"((\d+),(\d+\.\d+),(\d+))"),
        std::regex(R"((\d+),(\d+\.\d+),(\d+),(\d+))"),
    };
    return forms[n - 1];
}

}  // namespace

std::vector<Measure> parseMeasures(int nMeasure, std::string_view measure, std::string_view quantity) {
    int n = std::clamp(nMeasure, 1, kMaxMeasures);
    std::vector<Measure> out(static_cast<size_t>(n));

    // Any character outside A to Z ends a name, so "po,gr" gives "po" and "gr".
    static const std::regex letters("[A-Za-z]+");
    std::string names(measure);
    auto it = std::sregex_iterator(names.begin(), names.end(), letters);
    for (size_t i = 0; i < out.size() && it != std::sregex_iterator(); ++i, ++it) out[i].name = it->str();

    std::string q(quantity);
    std::smatch m;
    // With two measures "100,1.0" gives 100 and 1, while "100,1" has no decimal part in second
    // place, fails the form and leaves both references at 1.
    bool matched = std::regex_search(q, m, quantityForm(n));
    for (size_t i = 0; matched && i < out.size(); ++i) {
        out[i].referenceText = m[static_cast<int>(i) + 1].str();
        auto v = parseNumber(out[i].referenceText);
        out[i].reference = v && *v > 0 ? *v : 1;
    }
    return out;
}

std::optional<double> readQuantity(std::string_view text) {
    auto n = parseDecimal(text);
    if (!n || *n < 0 || *n > kMaxEnteredAmount) return std::nullopt;
    return n;
}

}  // namespace fg
