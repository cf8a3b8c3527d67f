#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fg::tools {

// The measure and quantity columns of a food row exactly as the food chooser parses them.
// measure: 1 to 4 names of ASCII letters joined by commas; the metric names are the literals
// "gr" and "ml" in every language, come first, and the household measure comes last.
// quantity, by the number of measures: "q1", "q1,q2.q3", "q1,q2.q3,q4", "q1,q2.q3,q4,q5"
// (q a run of digits; q1 alone may carry a point and decimals), none of them 0.
struct MeasureColumns {
    int nMeasure = 0;
    std::string measure;
    std::string quantity;
};

// The reference quantity of each measure, in order, or the reason the columns break the rules.
struct MeasureCheck {
    std::vector<double> quantities;
    std::string error;  // empty when the columns are sound
    bool ok() const { return error.empty(); }
};

MeasureCheck checkMeasureColumns(const MeasureColumns& columns);

// True for the two metric measure names.
bool isMetricMeasure(std::string_view name);

}  // namespace fg::tools
