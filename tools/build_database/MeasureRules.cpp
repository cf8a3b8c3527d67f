/*
 * Checks that a food row's measure and quantity columns fit each other and turns the quantity text
 * into numbers. checkMeasureColumns tests the count, then the names, then the form of the
 * quantities, then that none is zero, and stops at the first failure. The helpers return an empty
 * string for success and the reason otherwise, which goes straight into the result's error. The
 * order matters: the later steps index and convert text on the strength of what the earlier ones
 * proved.
 */
#include "tools/build_database/MeasureRules.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/build_database/NumberText.h"

namespace fg::tools {
namespace {

// The parts are views into `text`, so its characters must outlive them. Empty parts are kept:
// "gr,,cup" gives three, and an empty text gives one empty part, so the result has at least one
// element.
std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // After the last comma `comma` is npos, and npos - start still exceeds what is left, so
        // substr takes the whole rest.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

bool isAsciiLetters(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Spellings of grams and millilitres other than the two literals the chooser and the labels use.
bool isMisspeltMetric(std::string_view name) {
    // "gr" and "ml" are listed too because the lookup is in lower case: "GR" or "Ml" must be
    // caught, while the exact literals are let through by the test below.
    static const std::set<std::string> metricSpellings = {"g",     "gr", "grs", "gram",
                                                          "grams", "ml", "mls", "l"};
    return !isMetricMeasure(name) && metricSpellings.count(lower(name)) > 0;
}

std::string checkNames(int nMeasure, std::string_view measure) {
    const auto names = splitCommas(measure);
    if (static_cast<int>(names.size()) != nMeasure) {
        return "measure '" + std::string(measure) + "' names " + std::to_string(names.size()) +
               " measures, nMeasure says " + std::to_string(nMeasure);
    }
    std::set<std::string_view> seen;
    bool householdSeen = false;
    for (const auto name : names) {
        if (!isAsciiLetters(name))
            return "measure name '" + std::string(name) + "' is not a run of ASCII letters";
        if (isMisspeltMetric(name))
            return "measure name '" + std::string(name) + "' must be written gr or ml";
        // Names are compared by content and case, so "Cup" and "cup" count as two different names.
        if (!seen.insert(name).second) return "measure name '" + std::string(name) + "' is given twice";
        if (isMetricMeasure(name) && householdSeen)
            return "metric measure '" + std::string(name) + "' after a household measure";
        if (!isMetricMeasure(name)) householdSeen = true;
    }
    // Together with the loop this fixes the order: "gr,ml,cup" passes, "gr,cup,ml" fails in the
    // loop, "cup" fails here, and "gr,ml" fails on the next check.
    if (!isMetricMeasure(names.front()))
        return "the first measure must be gr or ml, not '" + std::string(names.front()) + "'";
    if (nMeasure > 1 && isMetricMeasure(names.back())) return "the last measure must be a household measure";
    return {};
}

// Reads the quantity form for nMeasure; fills `out` or returns why the form does not match.
std::string parseQuantities(int nMeasure, std::string_view quantity, std::vector<double>& out) {
    const std::string bad = "quantity '" + std::string(quantity) + "' does not have the form for " +
                            std::to_string(nMeasure) + " measure" + (nMeasure > 1 ? "s" : "");
    if (nMeasure == 1) {
        const auto q1 = parsePlainDecimal(quantity);
        if (!q1) return bad;
        out.push_back(*q1);
        return {};
    }
    const auto parts = splitCommas(quantity);
    if (static_cast<int>(parts.size()) != nMeasure) return bad;
    if (!isDigits(parts[0])) return bad;
    // From two measures on, the second number must carry a point: "100,1.0" gives 100 and 1, while
    // "100,1" is refused. A second point fails as well, since it would land among the fraction
    // digits.
    const auto point = parts[1].find('.');
    if (point == std::string_view::npos || !isDigits(parts[1].substr(0, point)) ||
        !isDigits(parts[1].substr(point + 1)))
        return bad;
    for (size_t i = 2; i < parts.size(); ++i) {
        if (!isDigits(parts[i])) return bad;
    }
    // Every part has passed the digit tests by now, so each parse yields a value. Filling `out`
    // only here leaves it untouched on any refusal.
    for (const auto part : parts) out.push_back(*parsePlainDecimal(part));
    return {};
}

}  // namespace

bool isMetricMeasure(std::string_view name) {
    return name == "gr" || name == "ml";
}

MeasureCheck checkMeasureColumns(const MeasureColumns& columns) {
    MeasureCheck check;
    // parseQuantities reads parts[1] for any count other than 1, so a count below 1 must be turned
    // away before it is called.
    if (columns.nMeasure < 1 || columns.nMeasure > 4) {
        check.error = "nMeasure " + std::to_string(columns.nMeasure) + " is not from 1 to 4";
        return check;
    }
    check.error = checkNames(columns.nMeasure, columns.measure);
    if (!check.ok()) return check;
    check.error = parseQuantities(columns.nMeasure, columns.quantity, check.quantities);
    if (!check.ok()) {
        check.quantities.clear();
        return check;
    }
    // The form alone lets "0" and "100,0.0" through. On a zero the numbers are dropped, so a
    // failed check carries no quantities.
    for (double q : check.quantities) {
        if (q <= 0) {
            check.error = "quantity '" + columns.quantity + "' holds a reference quantity of 0";
            check.quantities.clear();
            return check;
        }
    }
    return check;
}

}  // namespace fg::tools
