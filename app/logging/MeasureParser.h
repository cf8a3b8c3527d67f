#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

// The measures of a food record and their reference quantities. `quantity` has one form per
// number of measures: "q1" (a decimal number), "q1,q2.q3", "q1,q2.q3,q4", "q1,q2.q3,q4,q5".
struct Measure {
    std::string name;
    std::string referenceText = "1";  // as the record writes it ("100", "1.0")
    double reference = 1;             // never 0: a reference of 0 or one that cannot be read counts as 1
};

inline constexpr int kMaxMeasures = 4;

// `nMeasure` is held within 1 to 4. Names are the first `nMeasure` runs of letters of `measure`;
// a record whose quantity text lacks its form gets references of 1, so no dish total is infinite.
std::vector<Measure> parseMeasures(int nMeasure, std::string_view measure, std::string_view quantity);

// The chooser opens on the last measure and a tap moves to the next, from the last back to the
// first. Positions are 1-based.
inline int firstMeasureShown(int count) {
    return count < 1 ? 1 : count;
}
inline int nextMeasure(int position, int count) {
    return count < 1 ? 1 : position % count + 1;
}

// The quantity eaten: the decimal rule, from 0 to kMaxEnteredAmount (else refused).
std::optional<double> readQuantity(std::string_view text);

}  // namespace fg
