/*
 * Checks that diary rows, stored under an instant in seconds, count on the right local calendar
 * day and in the right Monday-to-Sunday week. Tests put rows into the fixture's database through
 * its at helper, the insert calls or raw SQL, then ask the dbFunctions queries for sums, marks,
 * listings and day counts. ZoneGuard sets the zone and the fixture's clock decides what today is,
 * so both must be in place before a query that depends on them. Amounts are picked so that a
 * missing, doubled or misplaced row shows in the result.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/core/LocalDate.h"
#include "app/store/DbFunctions.h"
#include "tests/app/store/StoreFixture.h"
#include "tests/app/support/ZoneGuard.h"

namespace db = fg::dbFunctions;
using fgtest::StoreTest;
using fgtest::utc;
using fgtest::wall;
using fgtest::ZoneGuard;

namespace {

// Seconds to add to UTC to get local time. The tests hand them to wall themselves, so an expected
// instant is spelled out: midnight on 15 January with kCet is 23:00 UTC on the 14th.
constexpr int kCet = 3600;
constexpr int kCest = 7200;

// Counts from 1 on Sunday, matching the weekday that fg::localDate gives and the day that
// weekAccumulation takes. The enum is unscoped so its values compare with and convert to int
// without a cast.
enum Weekday { sun = 1, mon, tue, wed, thu, fri, sat };
// TableDays counts from 0 on Sunday, one less than Weekday: sun gives slot 0, thu gives 4, sat
// gives 6.
constexpr size_t idx(Weekday w) {
    return static_cast<size_t>(w - 1);
}

class DiaryDaysTest : public StoreTest {
  protected:
    // The instant shown picks both the week and the last day that is filled in; later days of that
    // week stay at 0.
    fg::TableDays week(int64_t shown) { return db::weekTable(shown, *db_); }
    // Keeps the order in which dailyTable returns the rows, so one comparison checks both which
    // rows belong to the day and how they are sorted.
    std::vector<std::string> names(const char* table, int64_t time) {
        std::vector<std::string> out;
        for (const auto& e : db::dailyTable(table, time, *db_)) out.push_back(e.name);
        return out;
    }
};

TEST_F(DiaryDaysTest, TheLastSecondOfADayAndTheFirstOfTheNextCountForDifferentDays) {
    // Zones on both sides of UTC and far from it, so a day's rows lie up to 14 hours away from
    // its UTC date.
    const struct {
        const char* zone;
        int offset;
    } zones[] = {
        {"UTC", 0},
        {"Europe/Madrid", kCet},
        {"Pacific/Kiritimati", 14 * 3600},
        {"Pacific/Pago_Pago", -11 * 3600},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        ZoneGuard guard(z.zone);
        // The zones share one database, so rows of the previous zone have to go before the sums
        // are checked again.
        ASSERT_TRUE(db_->sql.exec("DELETE FROM breakfast"));
        // The amounts are powers of two, so a sum names the rows behind it: 6 can only be 2 + 4,
        // the two rows of the 15th, while 7 would mean that the last second of the 14th leaked in.
        ASSERT_TRUE(at("breakfast", 1, wall(2026, 1, 14, 23, 59, 59, z.offset), "late on the 14th"));
        ASSERT_TRUE(at("breakfast", 2, wall(2026, 1, 15, 0, 0, 0, z.offset), "first second of the 15th"));
        ASSERT_TRUE(at("breakfast", 4, wall(2026, 1, 15, 23, 59, 59, z.offset), "last second of the 15th"));
        ASSERT_TRUE(at("breakfast", 8, wall(2026, 1, 16, 0, 0, 0, z.offset), "first second of the 16th"));
        const int64_t noon15 = wall(2026, 1, 15, 12, 0, 0, z.offset);
        EXPECT_EQ(db::givenDayFGS(wall(2026, 1, 14, 12, 0, 0, z.offset), "breakfast", *db_), 1);
        EXPECT_EQ(db::givenDayFGS(noon15, "breakfast", *db_), 6);
        EXPECT_EQ(db::givenDayFGS(wall(2026, 1, 16, 0, 0, 0, z.offset), "breakfast", *db_), 8);
        EXPECT_EQ(db::givenDayFGS(wall(2026, 1, 13, 23, 59, 59, z.offset), "breakfast", *db_), 0);
        // Today comes from this clock. Standing at the last second of the 15th, both todayFGS and
        // givenDayFGS without a time must still give 2 + 4 and not reach the row one second later.
        clock_.setEpochSeconds(wall(2026, 1, 15, 23, 59, 59, z.offset));
        EXPECT_EQ(db::todayFGS("breakfast", *db_), 6);
        EXPECT_EQ(db::givenDayFGS(std::nullopt, "breakfast", *db_), 6);
        EXPECT_EQ(names("breakfast", noon15),
                  (std::vector<std::string>{"first second of the 15th", "last second of the 15th"}));
        // The only row of the 16th lies at its first second and is still found from 23:00 that
        // day; one hour later the 17th has begun and nothing is found.
        EXPECT_TRUE(db::existData("breakfast", wall(2026, 1, 16, 23, 0, 0, z.offset), *db_));
        EXPECT_FALSE(db::existData("breakfast", wall(2026, 1, 17, 0, 0, 0, z.offset), *db_));
    }
}

TEST_F(DiaryDaysTest, AnEntryForAnotherDayCountsOnThatDayAndInItsWeekNotToday) {
    const int64_t thursday = utc(2026, 1, 15, 12);
    clock_.setEpochSeconds(thursday);
    // insertData takes no time and files the row under the clock's instant, so the clock has to be
    // set first. insertDataTimeTravel takes the instant as an argument and leaves today's sum at
    // 2.
    ASSERT_TRUE(db::insertData("lunch", "Salad", 2, "a.png", *db_));
    ASSERT_TRUE(db::insertDataTimeTravel("lunch", "Pasta", 3, "b.png", utc(2026, 1, 13, 10), *db_));
    EXPECT_EQ(db::todayFGS("lunch", *db_), 2);
    EXPECT_EQ(db::givenDayFGS(utc(2026, 1, 13, 22), "lunch", *db_), 3);
    const auto days = week(thursday);
    EXPECT_EQ(days[idx(tue)], 3);
    EXPECT_EQ(days[idx(thu)], 2);
    EXPECT_EQ(days[idx(mon)] + days[idx(wed)] + days[idx(fri)] + days[idx(sat)] + days[idx(sun)], 0);
    // The flags follow the order breakfast, lunch, dinner, snack, exercise, so the single true in
    // second place is the lunch entered for the 13th.
    const auto flags = db::lookingForRegisters(fg::makeDate(2026, 1, 13), *db_);
    EXPECT_EQ(flags, (fg::PeriodFlags{false, true, false, false, false}));
}

// A week of the diary in UTC, Monday 12 to Sunday 18 January 2026, with entries on the
// Sunday before and the Monday after that must never count.
class WeekTest : public DiaryDaysTest {
  protected:
    // The base SetUp runs first because at needs the database it prepares. Fractions are halves,
    // which a double holds exactly, so sums can be compared with EXPECT_EQ.
    void SetUp() override {
        DiaryDaysTest::SetUp();
        const struct {
            const char* table;
            int day;
            double fgs;
        } rows[] = {
            {"snack", 11, 100},                                                // the Sunday before
            {"breakfast", 12, 20},  {"lunch", 12, 10},                         // Monday: net 30
            {"dinner", 14, 55},     {"exercise", 14, 5},                       // Wednesday: net 50
            {"breakfast", 15, 3.5}, {"snack", 15, 3.5},                        // Thursday: net 7
            {"lunch", 16, 2.5},     {"exercise", 16, 1},                       // Friday: net 1.5
            {"exercise", 17, 3},                                               // Saturday: exercise only, -3
            {"snack", 18, 4},       {"dinner", 18, 2},   {"exercise", 18, 6},  // Sunday: cancels out, 0
            {"breakfast", 19, 200},                                            // the Monday after
        };
        // The amounts are stored as positive numbers, exercise included; it is the week and net
        // figures that subtract it. The 100 and 200 outside the week are large enough to stand out
        // if they leak in.
        for (const auto& r : rows) ASSERT_TRUE(at(r.table, r.fgs, utc(2026, 1, r.day, 9, 30)));
    }
};

// The walk fills the shown day and the earlier days back to Monday, each in its weekday slot. A
// shown Monday is the exception: it gives all zeros although that day has a net of 30. A shown
// Sunday closes its week, so the 11th finds its own 100 and nothing from the 12th on.
TEST_F(WeekTest, TheWeekWalkCoversTheDaysBackToMonday) {
    using Days = std::array<double, 7>;  // Sunday ... Saturday
    const struct {
        int day;
        const char* what;
        Days expected;
    } cases[] = {
        {12, "a Monday adds nothing", {0, 0, 0, 0, 0, 0, 0}},
        {13, "a Tuesday takes Monday and itself", {0, 30, 0, 0, 0, 0, 0}},
        {14, "a Wednesday", {0, 30, 0, 50, 0, 0, 0}},
        {15, "a Thursday", {0, 30, 0, 50, 7, 0, 0}},
        {18, "a Sunday takes all seven", {0, 30, 0, 50, 7, 1.5, -3}},
        {19, "the next Monday adds nothing", {0, 0, 0, 0, 0, 0, 0}},
        {11, "the Sunday before", {100, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The hour must not matter: 00:59:59, 12:59:59 and 23:59:59 of one day give the same week.
        for (int hour : {0, 12, 23}) EXPECT_EQ(week(utc(2026, 1, c.day, hour, 59, 59)), c.expected);
    }
}

TEST_F(WeekTest, ExerciseLowersItsDayAndEachTableAddsItsOwnDays) {
    fg::TableDays days{};
    // acumWeekFGS adds to the array it is given and does not clear it, so a caller starts from
    // zeros and passes the same array for each table. Exercise goes in negated, here on Sunday,
    // Wednesday, Friday and Saturday.
    db::acumWeekFGS(utc(2026, 1, 18, 20), "exercise", days, *db_);
    EXPECT_EQ(days, (fg::TableDays{-6, 0, 0, -5, 0, -1, -3}));
    // Dinner lands on top of the exercise figures: Sunday -6 + 2 = -4 and Wednesday -5 + 55 = 50.
    // The other slots keep their values.
    db::acumWeekFGS(utc(2026, 1, 18, 20), "dinner", days, *db_);
    EXPECT_EQ(days, (fg::TableDays{-4, 0, 0, 50, 0, -1, -3}));
    // The day sums of the same week, table by table.
    EXPECT_EQ(db::givenDayFGS(utc(2026, 1, 14), "dinner", *db_), 55);
    EXPECT_EQ(db::givenDayFGS(utc(2026, 1, 14), "exercise", *db_), 5);  // a day sum keeps its sign
    EXPECT_EQ(db::givenDayFGS(utc(2026, 1, 13), "breakfast", *db_), 0);
}

// The day's figures of every screen: the five sums of one local day, and the week's carry from them.
TEST_F(WeekTest, TheDaySumsAndTheWeekFigureComeFromTheSameRows) {
    const struct {
        int day;
        // Initialised in the order breakfast, lunch, dinner, snack, exercise; net is the first
        // four minus the last, so the 18th gives 2 + 4 - 6 = 0.
        fg::DaySums sums;
        double net;
    } cases[] = {
        {12, {20, 10, 0, 0, 0}, 30}, {14, {0, 0, 55, 0, 5}, 50}, {17, {0, 0, 0, 0, 3}, -3},
        {18, {0, 0, 2, 4, 6}, 0},    {13, {0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const fg::DaySums s = db::daySums(utc(2026, 1, c.day, 23, 59, 59), *db_);
        EXPECT_EQ(s.breakfast, c.sums.breakfast);
        EXPECT_EQ(s.lunch, c.sums.lunch);
        EXPECT_EQ(s.dinner, c.sums.dinner);
        EXPECT_EQ(s.snack, c.sums.snack);
        EXPECT_EQ(s.exercise, c.sums.exercise);
        EXPECT_EQ(s.net(), c.net);
    }
    // Moves today to Thursday the 15th, where breakfast and snack give 3.5 + 3.5 = 7.
    clock_.setEpochSeconds(utc(2026, 1, 15, 18));
    EXPECT_EQ(db::daySums(std::nullopt, *db_).net(), 7);  // no time: today
    // Thursday the 15th: Monday's 40 - 30 = 10 is held at 4; Wednesday's 40 - 50 = -10 has no floor.
    EXPECT_EQ(fg::weekAccumulation(week(utc(2026, 1, 15, 18)), thu, 40), -6);
    // Sunday the 18th: Monday 4, Wednesday -10, Thursday 4, Friday 4, Saturday 4; Sunday itself not.
    EXPECT_EQ(fg::weekAccumulation(week(utc(2026, 1, 18, 18)), sun, 40), 6);
    // On a Monday no earlier day of the week exists, so nothing is carried. Days with a figure of
    // 0 carry nothing either: in the Thursday case above, Tuesday's 40 - 0 held at 4 would have
    // turned -6 into -2.
    EXPECT_EQ(fg::weekAccumulation(week(utc(2026, 1, 12, 18)), mon, 40), 0);
}

TEST_F(DiaryDaysTest, ADaylightSavingWeekCountsEveryDayOnce) {
    struct Case {
        const char* zone;
        int year, month, mondayDay;       // the week's Monday
        // Two offsets per day are needed because the clock may change between the two rows of a
        // day. On the Madrid Sunday in March, 00:30 uses kCet and 23:30 uses kCest, which puts
        // them 22 hours apart instead of 23.
        std::array<int, 7> offsetAt0030;  // local offset at 00:30 on Monday ... Sunday
        std::array<int, 7> offsetAt2330;
        int64_t before, after;  // the last second before the week and the first one after it
        // Counted in days of the month above and allowed to run past its end: day 36 of March is 5
        // April. The same holds for mondayDay + i.
        int shownDay, shownHour, shownMinute, shownOffset;
    };
    // In the Santiago case Saturday's 23:30 occurs twice; the table's s3 picks the first pass,
    // before the clocks go back, and Sunday is on s4 from its start.
    const int s3 = -3 * 3600, s4 = -4 * 3600;
    const Case cases[] = {
        // Clocks go forward early on Sunday 29 March.
        {"Europe/Madrid",
         2026,
         3,
         23,
         {kCet, kCet, kCet, kCet, kCet, kCet, kCet},
         {kCet, kCet, kCet, kCet, kCet, kCet, kCest},
         wall(2026, 3, 22, 23, 59, 59, kCet),
         wall(2026, 3, 30, 0, 0, 0, kCest),
         29,
         23,
         30,
         kCest},
        // Clocks go back early on Sunday 25 October: a step of 86400 s back from 23:30 that
        // Sunday lands on the same Sunday.
        {"Europe/Madrid",
         2026,
         10,
         19,
         {kCest, kCest, kCest, kCest, kCest, kCest, kCest},
         {kCest, kCest, kCest, kCest, kCest, kCest, kCet},
         wall(2026, 10, 18, 23, 59, 59, kCest),
         wall(2026, 10, 26, 0, 0, 0, kCet),
         25,
         23,
         30,
         kCet},
        // Clocks go back from 24:00 to 23:00 at the end of Saturday 4 April.
        {"America/Santiago",
         2026,
         3,
         30,
         {s3, s3, s3, s3, s3, s3, s4},
         {s3, s3, s3, s3, s3, s3, s4},
         wall(2026, 3, 29, 23, 59, 59, s3),
         wall(2026, 4, 6, 0, 0, 0, s4),
         36,
         23,
         30,
         s4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.month << "/" << c.mondayDay);
        ZoneGuard guard(c.zone);
        // All tables are emptied, not just those filled here, because the day count at the end
        // looks across them.
        for (auto table : fg::kMealTables) ASSERT_TRUE(db_->sql.exec("DELETE FROM " + std::string(table)));
        ASSERT_TRUE(at("snack", 50, c.before));
        ASSERT_TRUE(at("snack", 70, c.after));
        // Each day gets 1 just after midnight and 2 shortly before the next, so a full day is 3. A
        // skipped day would show 0 and a day visited twice 6.
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(
                at("breakfast", 1, wall(c.year, c.month, c.mondayDay + i, 0, 30, 0, c.offsetAt0030[i])));
            ASSERT_TRUE(
                at("dinner", 2, wall(c.year, c.month, c.mondayDay + i, 23, 30, 0, c.offsetAt2330[i])));
        }
        const int64_t shown = wall(c.year, c.month, c.shownDay, c.shownHour, c.shownMinute, 0, c.shownOffset);
        // Only a shown Sunday fills all seven slots, so this stops the case early if its date
        // arithmetic is off.
        ASSERT_EQ(fg::localDate(shown).weekday, sun);
        EXPECT_EQ(week(shown), (fg::TableDays{3, 3, 3, 3, 3, 3, 3}));
        for (int i = 0; i < 7; ++i) {
            // The offset of 23:30 also fits noon, because on the Sundays when the clocks change
            // they have done so before midday.
            const int64_t noon = wall(c.year, c.month, c.mondayDay + i, 12, 0, 0, c.offsetAt2330[i]);
            EXPECT_EQ(db::givenDayFGS(noon, "breakfast", *db_) + db::givenDayFGS(noon, "dinner", *db_), 3)
                << i;
        }
        // Seven days of the week plus the day of the row before it and the day of the row after
        // it. The count comes back as text.
        EXPECT_EQ(db::nDaysUsingForkGauge(*db_), "9");
    }
}

TEST_F(DiaryDaysTest, TheDayMarksTellWhichTablesHoldAnEntryThatDay) {
    ZoneGuard guard("Europe/Madrid");
    ASSERT_TRUE(at("exercise", 4, wall(2026, 2, 10, 7, 0, 0, kCet)));
    // Midnight in Madrid is 23:00 UTC on the 10th, so a lookup by UTC date would put this
    // breakfast on the wrong day.
    ASSERT_TRUE(at("breakfast", 1, wall(2026, 2, 11, 0, 0, 0, kCet)));
    ASSERT_TRUE(at("snack", 1, wall(2026, 2, 11, 23, 59, 59, kCet)));
    const struct {
        int day;
        fg::PeriodFlags flags;
    } cases[] = {
        {9, {false, false, false, false, false}},
        {10, {false, false, false, false, true}},
        {11, {true, false, false, true, false}},
        {12, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(db::lookingForRegisters(fg::makeDate(2026, 2, c.day), *db_), c.flags);
        // lookingForRegisters takes a date and existData an instant; both must agree for each
        // table, with flag t belonging to kMealTables[t].
        for (size_t t = 0; t < fg::kMealTables.size(); ++t)
            EXPECT_EQ(db::existData(fg::kMealTables[t], wall(2026, 2, c.day, 13, 0, 0, kCet), *db_),
                      c.flags[t]);
    }
}

TEST_F(DiaryDaysTest, TheDayListingKeepsTheOrderOfStoringAndOnlyThatDay) {
    ASSERT_TRUE(at("lunch", 1, utc(2026, 1, 15, 13), "noon meal"));
    ASSERT_TRUE(at("lunch", 1, utc(2026, 1, 16, 13), "next day"));
    // Stored after the 13:00 meal but dated 08:00. Sorting by introDate would put it first; the
    // listing has to keep it second, in the order of the ids.
    ASSERT_TRUE(at("lunch", 1, utc(2026, 1, 15, 8), "logged later for the same day, earlier time"));
    ASSERT_TRUE(at("lunch", 1, utc(2026, 1, 14, 23, 59, 59), "day before"));
    EXPECT_EQ(names("lunch", utc(2026, 1, 15, 20)),
              (std::vector<std::string>{"noon meal", "logged later for the same day, earlier time"}));
    // Asking with the day's first instant still returns its later rows, as the time selects a
    // whole day and is not a lower or upper limit.
    const auto rows = db::dailyTable("lunch", utc(2026, 1, 15), *db_);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_LT(rows[0].id, rows[1].id);
    EXPECT_EQ(rows[1].introDate, utc(2026, 1, 15, 8));
    EXPECT_TRUE(db::dailyTable("dinner", utc(2026, 1, 15), *db_).empty());
}

TEST_F(DiaryDaysTest, DaysOfUseAreCountedOnceAcrossTables) {
    ZoneGuard guard("Europe/Madrid");
    EXPECT_EQ(db::nDaysUsingForkGauge(*db_), "0");
    ASSERT_TRUE(at("breakfast", 1, wall(2026, 1, 14, 23, 59, 59, kCet)));
    ASSERT_TRUE(at("lunch", 1, wall(2026, 1, 15, 0, 0, 0, kCet)));
    ASSERT_TRUE(at("exercise", 1, wall(2026, 1, 15, 12, 0, 0, kCet)));
    ASSERT_TRUE(at("dinner", 1, wall(2026, 1, 15, 18, 0, 0, kCet)));
    // An exact repeat of the dinner above. With four tables also sharing the 15th, the distinct
    // days are the 14th, 15th and 20th, hence 3 and not 6.
    ASSERT_TRUE(at("dinner", 1, wall(2026, 1, 15, 18, 0, 0, kCet)));
    ASSERT_TRUE(at("snack", 1, wall(2026, 1, 20, 10, 0, 0, kCet)));
    EXPECT_EQ(db::nDaysUsingForkGauge(*db_), "3");
}

TEST_F(DiaryDaysTest, StoredValuesAreReadAsNumbersWhateverTheirForm) {
    const int64_t t = utc(2026, 1, 15, 10);
    const std::string date = std::to_string(t);
    // Rows written by another hand: numbers stored as numbers, and forms the app never writes.
    ASSERT_TRUE(db_->sql.exec("INSERT INTO snack (name, FGS, image, introDate) VALUES ('int', 2, 'a', " +
                              date + ")"));
    ASSERT_TRUE(db_->sql.exec("INSERT INTO snack (name, FGS, image, introDate) VALUES ('real', 0.5, 'a', " +
                              date + ".0)"));
    ASSERT_TRUE(db_->sql.exec(
        "INSERT INTO snack (name, FGS, image, introDate) VALUES ('frac', '1.25', 'a', '" + date + ".75')"));
    ASSERT_TRUE(db_->sql.exec(
        "INSERT INTO snack (name, FGS, image, introDate) VALUES ('no date', '8', 'a', 'yesterday')"));
    ASSERT_TRUE(db_->sql.exec(
        "INSERT INTO snack (name, FGS, image, introDate) VALUES ('no number', 'lots', 'a', '" + date + "')"));
    ASSERT_TRUE(db_->sql.exec(
        "INSERT INTO snack (name, FGS, image, introDate) VALUES ('prefix', '16', 'a', '" + date + "abc')"));
    // 2 + 0.5 + 1.25, with 'lots' counting as 0. The 8 and the 16 are left out because 'yesterday'
    // and digits followed by letters are no dates; reading just the leading digits would give
    // 19.75.
    EXPECT_EQ(db::givenDayFGS(t, "snack", *db_), 3.75);
    // A row with an unreadable amount is still listed on its day, since its date is good.
    EXPECT_EQ(names("snack", t), (std::vector<std::string>{"int", "real", "frac", "no number"}));
    EXPECT_EQ(db::nDaysUsingForkGauge(*db_), "1");
    std::vector<fg::DiaryEntry> all;
    ASSERT_TRUE(db::loadData("snack", all, *db_));
    // loadData does not filter by day, so all six rows come back in the order stored; an
    // unreadable date or amount reads as 0.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[3].introDate, 0);
    EXPECT_EQ(all[3].FGS, 8);
    EXPECT_EQ(all[4].FGS, 0);
}

}  // namespace
