#include "app/store/ReportStatistics.h"

#include <algorithm>
#include <set>

#include "StoreFixture.h"
#include "app/core/DayFigures.h"
#include "app/core/LocalDate.h"
#include "tests/app/support/ZoneGuard.h"

namespace {

using namespace fg::dbFunctions;
using fgtest::utc;

// Noon (UTC, the suite's zone) of a day of March 2026; the 2nd is a Monday.
int64_t march(int day, int hour = 12) {
    return utc(2026, 3, day, hour);
}

class ReportStatisticsTest : public fgtest::StoreTest {};

TEST_F(ReportStatisticsTest, chosen_days_without_rows_give_zeros_and_dashes) {
    ASSERT_TRUE(at("lunch", 5, march(9), "Soup"));  // another day
    const auto s = fg::dbFunctions::reportStatistics({march(2), march(3)}, 20, *db_);
    EXPECT_EQ(s.nFoodsEaten, "0");
    EXPECT_EQ(s.nDaysWithExercise, "0");
    EXPECT_EQ(s.favoriteFood, "- (0 veces)");
    EXPECT_EQ(s.favoriteExercise, "- (0 veces)");
    EXPECT_EQ(s.mostExpensiveMeal, "- (0%)");
    EXPECT_EQ(s.mostExpensiveExercise, "- (0%)");
}

TEST_F(ReportStatisticsTest,
       the_favourite_is_counted_over_the_meals_in_table_order_and_the_first_met_wins_a_tie) {
    // Lunch rows come first in time, but breakfast is walked first.
    ASSERT_TRUE(at("lunch", 3, march(2, 8), "Soup"));
    ASSERT_TRUE(at("lunch", 3, march(3, 8), "Soup"));
    ASSERT_TRUE(at("breakfast", 1, march(2, 20), "Toast"));
    ASSERT_TRUE(at("breakfast", 1, march(3, 20), "Yogurt"));
    ASSERT_TRUE(at("dinner", 1, march(2, 21), "Yogurt"));  // the same name in two meals is one name
    ASSERT_TRUE(at("snack", 1, march(4, 21), "Yogurt"));   // not a chosen day
    const std::vector<int64_t> days = {march(2), march(3)};
    EXPECT_EQ(favoriteFood(days, *db_), "Yogurt (2 veces)");
    EXPECT_EQ(nFoodsEatenChosenDays(days, *db_), "5");
    // One of each: the breakfast's name wins over the earlier lunch.
    EXPECT_EQ(favoriteFood({march(2)}, *db_), "Toast (1 veces)");
    // Names compare exactly.
    ASSERT_TRUE(at("breakfast", 1, march(5), "Apple 1 unit"));
    ASSERT_TRUE(at("breakfast", 1, march(5), "Apple 2 unit"));
    ASSERT_TRUE(at("breakfast", 1, march(5), "apple 2 unit"));
    EXPECT_EQ(favoriteFood({march(5)}, *db_), "Apple 1 unit (1 veces)");
}

TEST_F(ReportStatisticsTest, the_most_expensive_name_keeps_the_value_of_its_first_row) {
    ASSERT_TRUE(at("breakfast", 2, march(2, 8), "Paella"));
    ASSERT_TRUE(at("lunch", 10, march(2, 13), "Paella"));
    EXPECT_EQ(mostExpensiveMeal({march(2)}, 20, *db_), "Paella (10%)");
    ASSERT_TRUE(at("dinner", 7, march(2, 20), "Steak"));
    EXPECT_EQ(mostExpensiveMeal({march(2)}, 20, *db_), "Steak (35%)");
    ASSERT_TRUE(at("snack", 7, march(2, 21), "Cake"));  // equal: the first met stays
    EXPECT_EQ(mostExpensiveMeal({march(2)}, 20, *db_), "Steak (35%)");
}

TEST_F(ReportStatisticsTest, exercise_figures_count_days_once_and_carry_no_sign) {
    ASSERT_TRUE(at("exercise", 0, march(2, 8), "Stretch"));
    ASSERT_TRUE(at("exercise", 0, march(2, 9), "Walk"));
    // No value above 0: the first name met wins.
    EXPECT_EQ(mostExpensiveExercise({march(2)}, 20, *db_), "Stretch (0%)");
    EXPECT_EQ(nDaysWithExercise({march(2)}, *db_), "1");
    ASSERT_TRUE(at("exercise", 3, march(3, 9), "Run"));
    ASSERT_TRUE(at("exercise", 1.5, march(3, 10), "Walk"));
    const std::vector<int64_t> days = {march(2), march(3)};
    EXPECT_EQ(nDaysWithExercise(days, *db_), "2");
    EXPECT_EQ(favoriteExercise(days, *db_), "Walk (2 veces)");
    EXPECT_EQ(mostExpensiveExercise(days, 20, *db_), "Run (15%)");
    EXPECT_EQ(nFoodsEatenChosenDays(days, *db_), "0");
}

TEST_F(ReportStatisticsTest, the_day_consumed_is_its_meals_less_its_exercise) {
    ASSERT_TRUE(at("breakfast", 10, march(2, 8)));
    ASSERT_TRUE(at("dinner", 7, march(2, 20)));
    EXPECT_EQ(percentageConsumed(march(2), 20, *db_), "85%");
    ASSERT_TRUE(at("exercise", 18, march(2, 21)));
    EXPECT_EQ(percentageConsumed(march(2), 20, *db_), "-5%");
    EXPECT_EQ(percentageConsumed(march(3), 20, *db_), "0%");
}

TEST_F(ReportStatisticsTest, the_week_accumulation_follows_the_diary_rule) {
    ASSERT_TRUE(at("lunch", 18, march(2)));  // Monday
    ASSERT_TRUE(at("lunch", 25, march(3)));  // Tuesday
    ASSERT_TRUE(at("lunch", 30, march(4)));  // Wednesday's own net never counts
    EXPECT_EQ(percentageAcumulated(march(2), 20, *db_), "+0%");
    EXPECT_EQ(percentageAcumulated(march(3), 20, *db_), "+10%");
    EXPECT_EQ(percentageAcumulated(march(4), 20, *db_), "-15%");  // 2 - 5 = -3
    // A day whose exercise cancels its meals adds nothing.
    ASSERT_TRUE(at("exercise", 25, march(3, 18)));
    EXPECT_EQ(percentageAcumulated(march(4), 20, *db_), "+10%");
    // An exercise-only day carries 4.
    ASSERT_TRUE(at("exercise", 5, march(5, 18)));
    EXPECT_EQ(percentageAcumulated(march(6), 20, *db_), "-20%");  // 2 - 10 + 4
    // The earlier days of the chosen day's week count whether chosen or not; the sum is held at 24.
    for (int d = 9; d <= 14; ++d) ASSERT_TRUE(at("snack", 1, march(d)));
    EXPECT_EQ(percentageAcumulated(march(15), 20, *db_), "+120%");
}

TEST_F(ReportStatisticsTest, the_week_walk_goes_by_calendar_date_across_a_clock_change_as_the_diary_does) {
    // In Cairo the clocks go from 00:00 to 01:00 on Friday 24 April 2026: a walk back from
    // Saturday 00:30 in steps of 86400 s would land on Thursday and miss the Friday.
    fgtest::ZoneGuard zone("Africa/Cairo");
    const fg::LocalDate thursday = fg::makeDate(2026, 4, 23), friday = fg::makeDate(2026, 4, 24);
    const int64_t saturday = fg::startOfLocalDay(fg::makeDate(2026, 4, 25)) + 1800;
    ASSERT_TRUE(at("lunch", 10, fg::startOfLocalDay(thursday) + 12 * 3600));
    ASSERT_TRUE(at("lunch", 18, fg::startOfLocalDay(friday) + 12 * 3600));
    EXPECT_EQ(percentageAcumulated(saturday, 20, *db_), "+30%");  // 4 + 2
    fg::TableDays tableDays{};
    for (auto table : fg::kMealTables) acumWeekFGS(saturday, table, tableDays, *db_);
    std::vector<double> earlier;
    for (int weekday = 1; weekday <= 7; ++weekday)
        if (weekday != 7) earlier.push_back(tableDays[weekday - 1]);
    EXPECT_EQ(fg::weekAccumulationText(fg::weekAccumulation(earlier, 20), 20), "+30%");
}

TEST_F(ReportStatisticsTest, a_report_reads_each_table_once_per_run_of_days_and_keeps_the_table_order) {
    // Rows logged later for an earlier day come after, as the table stores them.
    ASSERT_TRUE(at("breakfast", 1, march(20), "Late"));
    ASSERT_TRUE(at("breakfast", 1, march(2), "Early"));
    ASSERT_TRUE(at("breakfast", 1, march(3), "Early"));
    ASSERT_TRUE(at("breakfast", 1, march(20), "Late"));
    const auto rows = readDaysRows({fg::localDayNumber(march(20)), fg::localDayNumber(march(2)),
                                    fg::localDayNumber(march(3)), fg::localDayNumber(march(2))},
                                   *db_);
    ASSERT_EQ(rows.tables[0].size(), 4u);
    EXPECT_EQ(rows.tables[0][0].entry.name, "Late");
    EXPECT_EQ(rows.tables[0][1].entry.name, "Early");
    EXPECT_EQ(favoriteFood({march(2), march(3), march(20)}, *db_), "Late (2 veces)");
}

}  // namespace

namespace {

TEST_F(ReportStatisticsTest, the_day_marks_of_a_range_agree_with_exist_data_day_by_day) {
    ASSERT_TRUE(at("breakfast", 1, march(2)));
    ASSERT_TRUE(at("exercise", 1, march(5, 23)));  // exercise alone marks a day too
    ASSERT_TRUE(at("snack", 1, march(5, 1)));
    ASSERT_TRUE(at("dinner", 1, utc(2026, 4, 1)));  // outside the range
    const int64_t first = fg::localDayNumber(march(1)), last = fg::localDayNumber(march(31));
    const std::vector<int64_t> days = fg::dbFunctions::daysWithEntries(first, last, *db_);
    EXPECT_EQ(days, (std::vector<int64_t>{fg::localDayNumber(march(2)), fg::localDayNumber(march(5))}));
    for (int64_t day = first; day <= last; ++day) {
        bool any = false;
        for (auto table : fg::kMealTables)
            any = any || existData(table, march(1) + (day - first) * 86400, *db_);
        EXPECT_EQ(any, std::count(days.begin(), days.end(), day) == 1) << day;
    }
}

}  // namespace

namespace {

class EntryDaysTest : public fgtest::StoreTest {
  protected:
    // The count the entries themselves give, read without the store's summary.
    std::string counted() {
        std::set<int64_t> days;
        for (auto table : fg::kMealTables) {
            std::vector<fg::DiaryEntry> rows;
            EXPECT_TRUE(loadData(table, rows, *db_));
            for (const auto& r : rows) days.insert(fg::localDayNumber(r.introDate));
        }
        return std::to_string(days.size());
    }
};

TEST_F(EntryDaysTest, the_day_count_follows_every_insert_delete_and_zone_without_reading_the_entries) {
    EXPECT_EQ(nDaysUsingForkGauge(*db_), "0");
    ASSERT_TRUE(at("breakfast", 1, utc(2026, 3, 2, 23, 30), "a"));
    ASSERT_TRUE(at("lunch", 1, utc(2026, 3, 2, 12), "b"));
    ASSERT_TRUE(at("exercise", 1, utc(2026, 3, 3, 0, 30), "c"));
    EXPECT_EQ(nDaysUsingForkGauge(*db_), "2");
    // Deleting the last entry of a day takes the day away; another of the day keeps it.
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(loadData("exercise", rows, *db_));
    ASSERT_TRUE(deleteDiaryData("exercise", rows[0], *db_));
    EXPECT_EQ(nDaysUsingForkGauge(*db_), "1");
    // In Madrid 23:30 UTC is already the next day.
    {
        fgtest::ZoneGuard zone("Europe/Madrid");
        EXPECT_EQ(nDaysUsingForkGauge(*db_), "2");
        EXPECT_EQ(nDaysUsingForkGauge(*db_), counted());
    }
    EXPECT_EQ(nDaysUsingForkGauge(*db_), "1");
    // A reset drops the tables; the count starts again from nothing.
    for (auto table : fg::kMealTables) ASSERT_TRUE(dropTable(table, *db_));
    for (auto table : fg::kMealTables) ASSERT_TRUE(createTable(table, *db_));
    EXPECT_EQ(nDaysUsingForkGauge(*db_), "0");
}

TEST_F(EntryDaysTest, a_diary_made_before_the_summary_is_counted_from_its_entries) {
    for (int d = 1; d <= 20; ++d) ASSERT_TRUE(at("snack", 1, march(d)));
    // As an older version left it: the entries, no summary.
    ASSERT_TRUE(db_->sql.exec("DROP TABLE entryDays"));
    ASSERT_TRUE(db_->sql.exec("DROP TABLE storeMeta"));
    for (auto table : fg::kMealTables)
        ASSERT_TRUE(db_->sql.exec("DROP TRIGGER IF EXISTS " + std::string(table) + "_dayAdded"));
    for (auto table : fg::kMealTables) ASSERT_TRUE(createTable(table, *db_));
    EXPECT_EQ(nDaysUsingForkGauge(*db_), "20");
    ASSERT_TRUE(at("snack", 1, march(25)));
    EXPECT_EQ(nDaysUsingForkGauge(*db_), "21");
    EXPECT_EQ(counted(), "21");
}

}  // namespace
