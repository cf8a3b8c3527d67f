#pragma once
#include <array>
#include <string>
#include <vector>

namespace fg {

// A day's sums of the five tables.
struct DaySums {
    double breakfast = 0, lunch = 0, dinner = 0, snack = 0, exercise = 0;
    // The four meals less the exercise.
    double net() const { return breakfast + lunch + dinner + snack - exercise; }
};

// What is left of the budget, in percent: 100 - net x 100 / budget. The one figure of the home
// screen's "Today left", the lists' "FGS left today" and the past-day list's circle.
double leftPercent(double net, double budget);
// "%.0f" and "%": budget 40 and a net of 35 give "12%".
std::string leftPercentText(double net, double budget);

// A share of the budget: "%.0f" and "%", with `sign` in front ("-" for meals, "+" for exercise,
// "" where the screen shows none; a negative share then shows its own "-").
std::string shareText(double fgs, double budget, const char* sign = "");

// The week accumulation of the diary: one number per weekday, index weekday - 1
// (0 Sunday ... 6 Saturday).
using TableDays = std::array<double, 7>;

inline constexpr double kWeekCarryCap = 4;
inline constexpr double kWeekSumCap = 24;

// The week accumulation in FGS: for each day from the Monday of the shown day's week up to the
// day before it (`earlierNets`, in any order), a net other than 0 carries budget - net, at most
// 4 and without a lower bound; the carries' sum is held at 24 at most. A Monday has no earlier
// days and gives 0.
double weekAccumulation(const std::vector<double>& earlierNets, double budget);
// The same from a week table (see dbFunctions::weekTable): the nets of every weekday but the shown
// one (1 Sunday ... 7 Saturday).
double weekAccumulation(const TableDays& days, int shownWeekday, double budget);
// sum x 100 / budget in "%.0f", with "+" in front when 0 or more, then "%".
std::string weekAccumulationText(double sum, double budget);

}  // namespace fg
