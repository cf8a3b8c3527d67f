#include "app/core/DayFigures.h"

#include <algorithm>

#include "app/core/Format.h"

namespace fg {

double leftPercent(double net, double budget) {
    return 100 - percentOfBudget(net, budget);
}

std::string leftPercentText(double net, double budget) {
    return formatFixed0(leftPercent(net, budget)) + "%";
}

std::string shareText(double fgs, double budget, const char* sign) {
    return std::string(sign) + formatFixed0(percentOfBudget(fgs, budget)) + "%";
}

double weekAccumulation(const std::vector<double>& earlierNets, double budget) {
    double sum = 0;
    for (double net : earlierNets) {
        if (net == 0) continue;  // no entries, or exercise that exactly cancels the meals
        sum += std::min(budget - net, kWeekCarryCap);
    }
    return std::min(sum, kWeekSumCap);
}

double weekAccumulation(const TableDays& days, int shownWeekday, double budget) {
    std::vector<double> earlier;
    for (int weekday = 1; weekday <= 7; ++weekday)
        if (weekday != shownWeekday) earlier.push_back(days[static_cast<size_t>(weekday - 1)]);
    return weekAccumulation(earlier, budget);
}

std::string weekAccumulationText(double sum, double budget) {
    double value = percentOfBudget(sum, budget);
    std::string text = formatFixed0(value);
    // "+" for 0 or more; a value that prints as "-0" is below 0 and keeps its own sign.
    return (value >= 0 ? "+" : "") + text + "%";
}

}  // namespace fg
