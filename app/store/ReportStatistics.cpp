/*
 * Turns diary rows into the report's printed figures. Database reads all go through readDaysRows;
 * the tallies, nets and percentages work on the DaysRows it returns, so a caller can read once and
 * ask for many figures. The overloads that take times convert them to local day numbers, read the
 * rows afresh and hand over to the overloads that take rows. Rows meant for percentageAcumulated
 * must cover the days reportDays lists, because a day that was not read counts as a net of 0.
 */
#include "app/store/ReportStatistics.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "app/core/DayFigures.h"
#include "app/core/Format.h"
#include "app/core/LocalDate.h"
#include "app/store/DiaryRows.h"
#include "app/store/Tables.h"

namespace fg::dbFunctions {

namespace {

// Positions in DaysRows::tables, which follows the order of kMealTables. If that order changes,
// these three constants must change with it.
constexpr size_t kExercise = 4;
constexpr size_t kMeals[] = {0, 1, 2, 3};
constexpr size_t kExerciseOnly[] = {kExercise};

std::vector<int64_t> dayNumbers(const std::vector<int64_t>& times) {
    std::vector<int64_t> days;
    days.reserve(times.size());
    for (int64_t t : times) days.push_back(localDayNumber(t));
    return days;
}

// Distinct names in the order first met, each with a count or with the FGS of its first row.
struct NameTally {
    // Kept in the order met, since that order settles ties. `index` maps each name to its position
    // here, so the two must grow together.
    std::vector<std::pair<std::string, double>> names;
    std::unordered_map<std::string, size_t> index;

    // Adds a row: `add` to the count of a name already met, else a new name with `first`.
    void meet(const std::string& name, double first, double add) {
        // names.size() is the position a new name is about to take; for a known name try_emplace
        // changes nothing and returns its existing position.
        auto [it, isNew] = index.try_emplace(name, names.size());
        if (isNew)
            names.emplace_back(name, first);
        else
            names[it->second].second += add;
    }
};

// For rows Soup 5, Rice 3, Soup 7, counting gives Soup 2 and Rice 1. Otherwise the result is Soup
// 5 and Rice 3, because adding 0 ignores the FGS of later rows with the same name.
template <size_t N>
NameTally tally(const DaysRows& rows, const std::unordered_set<int64_t>& chosen, const size_t (&tables)[N],
                bool byCount) {
    NameTally t;
    for (size_t table : tables)
        for (const DatedEntry& r : rows.tables[table]) {
            // The rows may include week days that were read only for the accumulated percentage.
            if (!chosen.count(r.day)) continue;
            if (byCount)
                t.meet(r.entry.name, 1, 1);
            else
                t.meet(r.entry.name, r.entry.FGS, 0);
        }
    return t;
}

// The first name with the highest count; "- (0 veces)" without rows.
std::string favorite(const NameTally& t) {
    // Guards the front() below, which needs at least one name.
    if (t.names.empty()) return "- (0 veces)";
    const auto* best = &t.names.front();
    for (const auto& n : t.names)
        if (n.second > best->second) best = &n;
    return best->first + " (" + formatShortest(best->second) + " veces)";
}

// The first name with the highest first value; the first name met when none is above 0.
std::string mostExpensive(const NameTally& t, double budget) {
    if (t.names.empty()) return "- (" + formatFixed0(0) + "%)";
    const auto* best = &t.names.front();
    for (const auto& n : t.names)
        if (n.second > best->second) best = &n;
    // With values -2 and then 0 the scan settles on the second name; this goes back to the first,
    // and its -2 is the value printed.
    if (best->second <= 0) best = &t.names.front();
    return best->first + " (" + formatFixed0(percentOfBudget(best->second, budget)) + "%)";
}

// Meals of 30 and 50 with an exercise of 20 give 60. The net is negative when exercise outweighs
// the meals, and 0 for a day without rows.
double dayNet(const DaysRows& rows, int64_t day) {
    double net = 0;
    for (size_t table = 0; table < rows.tables.size(); ++table)
        for (const DatedEntry& r : rows.tables[table])
            if (r.day == day) net += table == kExercise ? -r.entry.FGS : r.entry.FGS;
    return net;
}

}  // namespace

DaysRows readDaysRows(std::vector<int64_t> days, Db& db) {
    DaysRows rows;
    // The run search below needs ascending days without repeats: a repeated day would break the
    // run and be read twice, doubling its rows.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    // Lives until the function returns, so it spans the reads of all the tables.
    SqliteReadTransaction together(db.sql);
    for (size_t table = 0; table < kMealTables.size(); ++table) {
        auto& out = rows.tables[table];
        // Consecutive days are read as one range; the runs come in date order, so the rows are
        // put back in the table's own order afterwards.
        for (size_t i = 0; i < days.size();) {
            // `j` ends on the last day of the run starting at `i`: days 3, 4, 5, 9 are read as 3
            // to 5 and then 9 to 9.
            size_t j = i;
            while (j + 1 < days.size() && days[j + 1] == days[j] + 1) ++j;
            (void)diaryRows::forEntriesOnDays(db, kMealTables[table], days[i], days[j],
                                              [&](const DiaryEntry& e, int64_t day) {
                                                  out.push_back({e, day});
                                              });
            i = j + 1;
        }
        // Ties in the tallies go to the row met first, so the order must come from the ids and not
        // from the dates: id 4 on a later day goes before id 9 on an earlier one.
        std::stable_sort(out.begin(), out.end(),
                         [](const DatedEntry& a, const DatedEntry& b) { return a.entry.id < b.entry.id; });
    }
    return rows;
}

ReportStatistics reportStatistics(const DaysRows& rows, const std::vector<int64_t>& chosenDays,
                                  double budget) {
    // As a set, a day listed twice in chosenDays still counts once.
    const std::unordered_set<int64_t> chosen(chosenDays.begin(), chosenDays.end());
    ReportStatistics s;
    size_t meals = 0;
    // count() gives 1 for a chosen day and 0 for another, so the sum is the number of matching
    // rows.
    for (size_t table : kMeals)
        for (const DatedEntry& r : rows.tables[table]) meals += chosen.count(r.day);
    s.nFoodsEaten = std::to_string(meals);
    // Several exercise rows on one day collapse into one element.
    std::unordered_set<int64_t> exerciseDays;
    for (const DatedEntry& r : rows.tables[kExercise])
        if (chosen.count(r.day)) exerciseDays.insert(r.day);
    s.nDaysWithExercise = std::to_string(exerciseDays.size());
    s.favoriteFood = favorite(tally(rows, chosen, kMeals, true));
    s.favoriteExercise = favorite(tally(rows, chosen, kExerciseOnly, true));
    s.mostExpensiveMeal = mostExpensive(tally(rows, chosen, kMeals, false), budget);
    s.mostExpensiveExercise = mostExpensive(tally(rows, chosen, kExerciseOnly, false), budget);
    return s;
}

ReportStatistics reportStatistics(const std::vector<int64_t>& chosenTimes, double budget, Db& db) {
    const std::vector<int64_t> days = dayNumbers(chosenTimes);
    // Only the chosen days are read, without their weeks, since none of the six figures looks at
    // other days.
    return reportStatistics(readDaysRows(days, db), days, budget);
}

std::string nFoodsEatenChosenDays(const std::vector<int64_t>& chosenTimes, Db& db) {
    // The budget enters only the two most expensive figures, so the 1 passed here has no effect on
    // this one. All six are worked out and one is kept; for several figures, call reportStatistics
    // once.
    return reportStatistics(chosenTimes, 1, db).nFoodsEaten;
}
std::string nDaysWithExercise(const std::vector<int64_t>& chosenTimes, Db& db) {
    return reportStatistics(chosenTimes, 1, db).nDaysWithExercise;
}
std::string favoriteFood(const std::vector<int64_t>& chosenTimes, Db& db) {
    return reportStatistics(chosenTimes, 1, db).favoriteFood;
}
std::string favoriteExercise(const std::vector<int64_t>& chosenTimes, Db& db) {
    return reportStatistics(chosenTimes, 1, db).favoriteExercise;
}
std::string mostExpensiveMeal(const std::vector<int64_t>& chosenTimes, double budget, Db& db) {
    return reportStatistics(chosenTimes, budget, db).mostExpensiveMeal;
}
std::string mostExpensiveExercise(const std::vector<int64_t>& chosenTimes, double budget, Db& db) {
    return reportStatistics(chosenTimes, budget, db).mostExpensiveExercise;
}

std::string percentageConsumed(const DaysRows& rows, int64_t day, double budget) {
    return formatFixed0(percentOfBudget(dayNet(rows, day), budget)) + "%";
}

std::string percentageAcumulated(const DaysRows& rows, int64_t day, double budget) {
    // Back to Monday by calendar date, as the diary walks, so a daylight-saving change in the
    // week neither skips a day nor counts one twice. The day's own net never counts.
    std::vector<double> earlierNets;
    const std::vector<LocalDate> week = daysBackToMonday(dateOfDayNumber(day));
    // Starts at 1 because element 0 is the day itself. For a Wednesday this takes the nets of
    // Tuesday and Monday; for a Monday the list stays empty.
    for (size_t i = 1; i < week.size(); ++i) earlierNets.push_back(dayNet(rows, dayNumber(week[i])));
    return weekAccumulationText(weekAccumulation(earlierNets, budget), budget);
}

std::string percentageConsumed(int64_t time, double budget, Db& db) {
    const int64_t day = localDayNumber(time);
    return percentageConsumed(readDaysRows({day}, db), day, budget);
}

std::string percentageAcumulated(int64_t time, double budget, Db& db) {
    const int64_t day = localDayNumber(time);
    // Reads the week back to Monday; with the day's rows alone, every earlier net would be 0.
    return percentageAcumulated(readDaysRows(reportDays({day}), db), day, budget);
}

// The result can repeat days and is not sorted: a Wednesday and the Thursday after it give 3 + 4 =
// 7 numbers for 4 distinct days. readDaysRows sorts them and drops the repeats.
std::vector<int64_t> reportDays(const std::vector<int64_t>& chosenDays) {
    std::vector<int64_t> days;
    for (int64_t day : chosenDays)
        for (const LocalDate& d : daysBackToMonday(dateOfDayNumber(day))) days.push_back(dayNumber(d));
    return days;
}

}  // namespace fg::dbFunctions
