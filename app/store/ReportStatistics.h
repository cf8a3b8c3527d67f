#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/store/DbFunctions.h"

namespace fg {

// The rows of a set of days, read once: for each meal table (the order of kMealTables) the
// entries dated on one of the days, in the table's row order, each with its local day number.
struct DatedEntry {
    DiaryEntry entry;
    int64_t day = 0;
};
struct DaysRows {
    std::array<std::vector<DatedEntry>, 5> tables;
};

// The report's figures of a set of chosen days, as texts ready to print.
struct ReportStatistics {
    std::string nFoodsEaten = "0";        // meal rows on the chosen days
    std::string nDaysWithExercise = "0";  // chosen days with an exercise row
    std::string favoriteFood = "- (0 veces)";
    std::string favoriteExercise = "- (0 veces)";
    std::string mostExpensiveMeal = "- (0%)";
    std::string mostExpensiveExercise = "- (0%)";
};

namespace dbFunctions {

// Reads the rows of the days numbered `days` (any order, repeats allowed) from every meal
// table, a run of consecutive days in one read.
DaysRows readDaysRows(std::vector<int64_t> days, Db& db);

// The six summaries of the chosen days from their rows (`rows` may hold other days too; only
// `chosenDays` count). Names compare as exact strings; the tables are walked breakfast, lunch,
// dinner, snack (or exercise alone), rows in table order, and the first name met wins a tie.
ReportStatistics reportStatistics(const DaysRows& rows, const std::vector<int64_t>& chosenDays,
                                  double budget);
// The same, reading the rows of the chosen times' local days.
ReportStatistics reportStatistics(const std::vector<int64_t>& chosenTimes, double budget, Db& db);

// The eight functions one at a time, each reading afresh.
std::string nFoodsEatenChosenDays(const std::vector<int64_t>& chosenTimes, Db& db);
std::string nDaysWithExercise(const std::vector<int64_t>& chosenTimes, Db& db);
std::string favoriteFood(const std::vector<int64_t>& chosenTimes, Db& db);
std::string favoriteExercise(const std::vector<int64_t>& chosenTimes, Db& db);
std::string mostExpensiveMeal(const std::vector<int64_t>& chosenTimes, double budget, Db& db);
std::string mostExpensiveExercise(const std::vector<int64_t>& chosenTimes, double budget, Db& db);
// The day's net (four meals less exercise) as a share of the budget: "85%", "-5%", "0%".
std::string percentageConsumed(int64_t time, double budget, Db& db);
// The diary's week rule for the day of `time`: the days from its week's Monday (by calendar
// date) to the day before it carry over; "+20%", "-15%", "+0%" on a Monday.
std::string percentageAcumulated(int64_t time, double budget, Db& db);

// The same two from rows already read (they must hold the day and the days back to Monday).
std::string percentageConsumed(const DaysRows& rows, int64_t day, double budget);
std::string percentageAcumulated(const DaysRows& rows, int64_t day, double budget);

// The day numbers a report of `chosenDays` reads: each day and its week back to Monday.
std::vector<int64_t> reportDays(const std::vector<int64_t>& chosenDays);

}  // namespace dbFunctions

}  // namespace fg
