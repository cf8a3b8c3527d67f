// The store's reads by local date: day sums, the week walk, the day marks and the day listing.
// Each call reads the rows near its days once (through the date index) and groups them by
// local date, rather than reading the whole table once per day.

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "app/store/DbFunctions.h"
#include "app/store/DiaryRows.h"
#include "app/store/EntryDays.h"
#include "app/store/Tables.h"

namespace fg::dbFunctions {

namespace {

// Whether the meal table `table` (a fixed literal) holds an entry dated on day number `day`.
bool hasEntryOn(std::string_view table, int64_t day, Db& db) {
    bool found = false;
    diaryRows::forEntriesOnDays(db, table, day, day, [&](const DiaryEntry&, int64_t) { found = true; });
    return found;
}

}  // namespace

double todayFGS(std::string_view table, Db& db) {
    return givenDayFGS(std::nullopt, table, db);
}

double givenDayFGS(std::optional<int64_t> time, std::string_view table, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return 0;
    const int64_t day = localDayNumber(time.value_or(db.clock->epochSeconds()));
    double sum = 0;
    diaryRows::forEntriesOnDays(db, *meal, day, day, [&](const DiaryEntry& e, int64_t) { sum += e.FGS; });
    return sum;
}

void acumWeekFGS(int64_t time, std::string_view table, TableDays& tableDays, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return;
    const LocalDate date = localDate(time);
    if (mondayColumn(date.weekday) == 1) return;  // a Monday carries nothing over
    const int64_t lastDay = dayNumber(date);
    const int64_t firstDay = dayNumber(mondayOfWeek(date));
    // Each day's sum is made first and then added, as a day-by-day walk would add it.
    std::map<int64_t, double> sums;
    diaryRows::forEntriesOnDays(db, *meal, firstDay, lastDay,
                                [&](const DiaryEntry& e, int64_t day) { sums[day] += e.FGS; });
    const double sign = *meal == kExerciseTable ? -1.0 : 1.0;
    for (int64_t day = lastDay; day >= firstDay; --day) {
        const auto it = sums.find(day);
        const double amount = it == sums.end() ? 0.0 : it->second;
        tableDays[static_cast<size_t>(dateOfDayNumber(day).weekday - 1)] += sign * amount;
    }
}

DaySums daySums(std::optional<int64_t> time, Db& db) {
    SqliteReadTransaction together(db.sql);
    DaySums s;
    s.breakfast = givenDayFGS(time, "breakfast", db);
    s.lunch = givenDayFGS(time, "lunch", db);
    s.dinner = givenDayFGS(time, "dinner", db);
    s.snack = givenDayFGS(time, "snack", db);
    s.exercise = givenDayFGS(time, "exercise", db);
    return s;
}

TableDays weekTable(int64_t time, Db& db) {
    SqliteReadTransaction together(db.sql);
    TableDays days{};
    for (std::string_view table : kMealTables) acumWeekFGS(time, table, days, db);
    return days;
}

PeriodFlags lookingForRegisters(const LocalDate& date, Db& db) {
    PeriodFlags flags{};
    SqliteReadTransaction together(db.sql);
    const int64_t day = dayNumber(date);
    for (size_t i = 0; i < kMealTables.size(); ++i) flags[i] = hasEntryOn(kMealTables[i], day, db);
    return flags;
}

std::vector<DiaryEntry> dailyTable(std::string_view table, int64_t time, Db& db) {
    std::vector<DiaryEntry> rows;
    auto meal = mealTable(table);
    if (!meal) return rows;
    const int64_t day = localDayNumber(time);
    diaryRows::forEntriesOnDays(db, *meal, day, day,
                                [&](const DiaryEntry& e, int64_t) { rows.push_back(e); });
    return rows;
}

bool existData(std::string_view table, int64_t time, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return false;
    return hasEntryOn(*meal, localDayNumber(time), db);
}

std::vector<int64_t> daysWithEntries(int64_t firstDay, int64_t lastDay, Db& db) {
    std::set<int64_t> days;
    SqliteReadTransaction together(db.sql);
    for (std::string_view table : kMealTables)
        (void)diaryRows::forEntriesOnDays(db, table, firstDay, lastDay,
                                          [&](const DiaryEntry&, int64_t day) { days.insert(day); });
    return {days.begin(), days.end()};
}

std::string nDaysUsingForkGauge(Db& db) {
    // The database keeps the days; the entries are read only when it cannot tell.
    if (const long long days = entryDays::countDays(db); days >= 0) return std::to_string(days);
    std::unordered_set<int64_t> seconds;
    SqliteReadTransaction together(db.sql);
    for (std::string_view table : kMealTables) {
        auto stmt = db.sql.prepare("SELECT introDate FROM " + std::string(table));
        while (stmt.step() == SqliteStatement::Step::row) {
            if (const auto date = diaryRows::numberColumn(stmt, 0))
                seconds.insert(static_cast<int64_t>(std::floor(*date)));
        }
    }
    std::unordered_set<int64_t> days;
    for (int64_t s : seconds) days.insert(localDayNumber(s));
    return std::to_string(days.size());
}

}  // namespace fg::dbFunctions
