/*
 * Checks calendar dates, day numbers and the mapping between local days and UTC seconds, including
 * days on which the clocks change. Tests that depend on a time zone create a ZoneGuard before
 * calling any conversion, because the same second falls on different dates in different zones.
 * Expected times are built with utc, or with wall from a local time and its offset, so they do not
 * rely on the functions under test. Weekdays run from 1 for Sunday to 7 for Saturday throughout.
 */
#include "app/core/LocalDate.h"

#include <gtest/gtest.h>

#include "tests/app/support/ZoneGuard.h"

using fgtest::utc;
using fgtest::wall;
using fgtest::ZoneGuard;

namespace {

// Seconds east of UTC for Madrid in winter and summer. Each wall call has to be given the offset
// in force on its own date.
constexpr int kCet = 3600;
constexpr int kCest = 7200;

struct CivilCase {
    int year, month, day;
    int weekday;  // 1 Sunday ... 7 Saturday
};

// Day numbers count from 1970-01-01 as 0 and go negative before it, so the conversion back to a
// date must also hold below zero. 1900-03-01 follows a February of 28 days and would get the wrong
// weekday if 1900 counted as a leap year.
TEST(LocalDate, CivilDatesHaveTheirWeekdays) {
    const CivilCase cases[] = {
        {1970, 1, 1, 5},   {2026, 3, 1, 1},   {2026, 3, 5, 5}, {2000, 2, 29, 3},
        {1969, 12, 31, 4}, {2024, 12, 31, 3}, {2027, 1, 3, 1}, {1900, 3, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(fg::weekdayOf(c.year, c.month, c.day), c.weekday);
        const fg::LocalDate d = fg::makeDate(c.year, c.month, c.day);
        EXPECT_EQ(fg::dateOfDayNumber(fg::dayNumber(d)).day, c.day);
        EXPECT_TRUE(fg::sameDate(fg::dateOfDayNumber(fg::dayNumber(d)), d));
    }
    EXPECT_EQ(fg::dayNumber(fg::makeDate(1970, 1, 1)), 0);
    EXPECT_EQ(fg::dayNumber(fg::makeDate(1969, 12, 31)), -1);
}

// Years divisible by 100 are leap years only when 400 divides them too: 2000 is one, 1900 and 2100
// are not. A month outside 1 to 12 has length 0.
TEST(LocalDate, MonthLengthsFollowTheLeapYearRule) {
    const struct {
        int year, month, length;
    } cases[] = {
        {2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29},  {2000, 2, 29}, {1900, 2, 28},
        {2100, 2, 28}, {2026, 4, 30}, {2026, 12, 31}, {2026, 13, 0}, {2026, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        EXPECT_EQ(fg::monthLength(c.year, c.month), c.length);
    }
}

// Day 0 is the last day of the month before, and month 0 is December of the year before. Counting
// on from there, January 0 is 31 December, so January -30 is 1 December.
TEST(LocalDate, MakeDateRollsOverDaysAndMonths) {
    const struct {
        int y, m, d;
        int ey, em, ed;
    } cases[] = {
        {2026, 3, 0, 2026, 2, 28}, {2024, 3, 0, 2024, 2, 29}, {2026, 12, 32, 2027, 1, 1},
        {2026, 13, 1, 2027, 1, 1}, {2026, 0, 1, 2025, 12, 1}, {2026, 1, -30, 2025, 12, 1},
    };
    for (const auto& c : cases) {
        const fg::LocalDate d = fg::makeDate(c.y, c.m, c.d);
        EXPECT_EQ(d.year, c.ey);
        EXPECT_EQ(d.month, c.em);
        EXPECT_EQ(d.day, c.ed);
    }
}

TEST(LocalDate, LastSecondAndFirstSecondOfADayBelongToDifferentDays) {
    const struct {
        const char* zone;
        int offset;
    } zones[] = {
        {"UTC", 0},
        {"Europe/Madrid", kCet},
        {"America/New_York", -5 * 3600},
        {"Asia/Kolkata", 19800},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        ZoneGuard guard(z.zone);
        const int64_t lastSecond = wall(2026, 1, 14, 23, 59, 59, z.offset);
        const int64_t firstSecond = wall(2026, 1, 15, 0, 0, 0, z.offset);
        EXPECT_EQ(fg::localDate(lastSecond).day, 14);
        EXPECT_EQ(fg::localDate(firstSecond).day, 15);
        EXPECT_EQ(fg::localDate(firstSecond).weekday, 5);
        EXPECT_FALSE(fg::sameLocalDay(lastSecond, firstSecond));
        EXPECT_TRUE(fg::sameLocalDay(firstSecond, wall(2026, 1, 15, 23, 59, 59, z.offset)));
        const fg::LocalDate day = fg::makeDate(2026, 1, 15);
        EXPECT_EQ(fg::startOfLocalDay(day), firstSecond);
        // The end of a day is its last second, not the first second of the next day, so a range
        // that uses it must include both ends.
        EXPECT_EQ(fg::endOfLocalDay(day), wall(2026, 1, 15, 23, 59, 59, z.offset));
    }
}

// The length comes from the two ends of the day, never from a fixed 86400. Madrid's 29 March
// starts at 23:00 UTC on the 28th and ends 23 hours later, when local midnight is already at 22:00
// UTC.
TEST(LocalDate, DaylightSavingDaysHaveTheirTrueLength) {
    const struct {
        const char* zone;
        int y, m, d;
        int64_t start;
        int64_t length;
    } cases[] = {
        {"Europe/Madrid", 2026, 3, 29, utc(2026, 3, 28, 23), 23 * 3600},
        {"Europe/Madrid", 2026, 10, 25, utc(2026, 10, 24, 22), 25 * 3600},
        {"Europe/Madrid", 2026, 3, 28, utc(2026, 3, 27, 23), 24 * 3600},
        // Santiago's clocks skip from 24:00 to 01:00: the day begins at 01:00 local.
        {"America/Santiago", 2026, 9, 6, utc(2026, 9, 6, 4), 23 * 3600},
        // ... and go back from 24:00 to 23:00, so 23:00-23:59 is lived twice on the 4th.
        {"America/Santiago", 2026, 4, 4, utc(2026, 4, 4, 3), 25 * 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.m << "/" << c.d);
        ZoneGuard guard(c.zone);
        const fg::LocalDate day = fg::makeDate(c.y, c.m, c.d);
        EXPECT_EQ(fg::startOfLocalDay(day), c.start);
        EXPECT_EQ(fg::endOfLocalDay(day) + 1 - fg::startOfLocalDay(day), c.length);
        EXPECT_EQ(fg::localDate(c.start).day, c.d);
        // Together with the line above, this shows that the start is the first second of its date,
        // also in Santiago where that day has no 00:00.
        EXPECT_NE(fg::localDate(c.start - 1).day, c.d);
    }
}

// Steps must go by calendar date. From 26 March 23:30, three times 86400 s lands on 30 March
// 00:30, because the clock moved forward on the 29th, and so the 29th would be missed.
TEST(LocalDate, DayStepsVisitEveryDateOnceAcrossDaylightSavingWeeks) {
    ZoneGuard guard("Europe/Madrid");
    // Times close to midnight, where a step of 86400 s lands on the wrong date.
    const struct {
        int64_t from;
        int m, firstDay;
    } cases[] = {
        {wall(2026, 3, 26, 0, 30, 0, kCet), 3, 26},
        {wall(2026, 3, 26, 23, 30, 0, kCet), 3, 26},
        {wall(2026, 10, 22, 0, 30, 0, kCest), 10, 22},
        {wall(2026, 10, 22, 23, 30, 0, kCest), 10, 22},
    };
    for (const auto& c : cases) {
        const fg::LocalDate first = fg::localDate(c.from);
        // From 26 March these steps run from 23 March to 2 April, and from 22 October to the 19th
        // through the 29th, so each range has the clock change inside it.
        for (int step = -3; step <= 7; ++step) {
            SCOPED_TRACE(testing::Message() << c.m << "/" << c.firstDay << " step " << step);
            const int64_t t = fg::addLocalDays(c.from, step);
            EXPECT_TRUE(fg::sameDate(fg::localDate(t), fg::addDays(first, step)));
            // The time of day is kept.
            const std::time_t a = static_cast<std::time_t>(c.from), b = static_cast<std::time_t>(t);
            std::tm ta{}, tb{};
            localtime_r(&a, &ta);
            localtime_r(&b, &tb);
            EXPECT_EQ(tb.tm_hour * 3600 + tb.tm_min * 60 + tb.tm_sec,
                      ta.tm_hour * 3600 + ta.tm_min * 60 + ta.tm_sec);
        }
    }
}

// The time of day is passed as a moment on the day before. 02:30 does not exist in Madrid on 29
// March, nor 00:30 in Santiago on 6 September, and 23:30 on 4 April happens twice there. Only the
// date is checked in these cases, not which clock time replaces the missing one.
TEST(LocalDate, ATimeOfDayThatTheClockSkipsStillLandsOnItsDate) {
    const struct {
        const char* zone;
        int64_t timeOfDay;
        int y, m, d;
    } cases[] = {
        {"Europe/Madrid", wall(2026, 3, 28, 2, 30, 0, kCet), 2026, 3, 29},
        {"America/Santiago", wall(2026, 9, 5, 0, 30, 0, -4 * 3600), 2026, 9, 6},
        {"America/Santiago", wall(2026, 4, 3, 23, 30, 0, -3 * 3600), 2026, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ZoneGuard guard(c.zone);
        const fg::LocalDate day = fg::makeDate(c.y, c.m, c.d);
        const int64_t t = fg::atTimeOfDay(day, c.timeOfDay);
        EXPECT_TRUE(fg::sameDate(fg::localDate(t), day));
        // Stepping one day on from that moment must give the same second as placing its time of
        // day on the next date.
        EXPECT_EQ(fg::addLocalDays(c.timeOfDay, 1), t);
    }
}

// The walk starts at the given day and goes back to its Monday, both included. Sunday therefore
// closes a week of seven days instead of opening a new one, although its weekday number is 1.
TEST(LocalDate, WeeksRunFromMondayBackFromAnyDay) {
    const struct {
        int y, m, d;
        size_t count;
        int my, mm, md;
    } cases[] = {
        {2026, 3, 2, 1, 2026, 3, 2},    // a Monday covers itself only
        {2026, 3, 3, 2, 2026, 3, 2},    // a Tuesday two
        {2026, 3, 8, 7, 2026, 3, 2},    // a Sunday seven
        {2027, 1, 3, 7, 2026, 12, 28},  // a Sunday whose week began last year
        {2026, 3, 1, 7, 2026, 2, 23},   // a Sunday whose week began last month
        {2026, 3, 29, 7, 2026, 3, 23},  // the Sunday of a daylight-saving change
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        const fg::LocalDate day = fg::makeDate(c.y, c.m, c.d);
        const fg::LocalDate monday = fg::mondayOfWeek(day);
        EXPECT_EQ(monday.weekday, 2);
        EXPECT_TRUE(fg::sameDate(monday, fg::makeDate(c.my, c.mm, c.md)));
        const auto walk = fg::daysBackToMonday(day);
        // The test stops on a wrong size, because front and back on an empty vector are undefined.
        ASSERT_EQ(walk.size(), c.count);
        EXPECT_TRUE(fg::sameDate(walk.front(), day));
        EXPECT_TRUE(fg::sameDate(walk.back(), monday));
        for (size_t i = 1; i < walk.size(); ++i)
            EXPECT_EQ(fg::dayNumber(walk[i - 1]) - fg::dayNumber(walk[i]), 1);
    }
    // Monday, weekday 2, becomes column 1, and Sunday, weekday 1, moves to the last column, 7.
    const struct { int weekday, column; } columns[] = {{2, 1}, {3, 2}, {7, 6}, {1, 7}};
    for (const auto& c : columns) EXPECT_EQ(fg::mondayColumn(c.weekday), c.column);
}

// The day comes before the month, so 5 March reads 5/3. The weekday is a separate key, which is
// empty for numbers outside 1 to 7.
TEST(LocalDate, DayLabelPartsHaveNoLeadingZerosAndNoYear) {
    const struct {
        int y, m, d;
        const char* key;
        const char* text;
    } cases[] = {
        {2026, 3, 5, "Thu", "5/3"},
        {2026, 11, 22, "Sun", "22/11"},
        {2026, 1, 10, "Sat", "10/1"},
        {2026, 6, 1, "Mon", "1/6"},
    };
    for (const auto& c : cases) {
        const fg::LocalDate d = fg::makeDate(c.y, c.m, c.d);
        EXPECT_EQ(fg::weekdayKey(d.weekday), c.key);
        EXPECT_EQ(fg::dayMonthText(d), c.text);
    }
    EXPECT_EQ(fg::weekdayKey(0), "");
    EXPECT_EQ(fg::weekdayKey(8), "");
}

}  // namespace
