#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

// Calendar dates in the process's time zone (TZ). The diary dates an entry by the local day,
// month and year of its epoch second, and every day step moves by calendar date rather than
// by 86400 s, so a daylight-saving change neither skips a day nor shows one twice.

// A local date record. `weekday` is 1 Sunday ... 7 Saturday.
struct LocalDate {
    int day = 1;
    int month = 1;
    int year = 1970;
    int weekday = 5;
};

// Two records name the same date when day, month and year match (the weekday follows).
bool sameDate(const LocalDate& a, const LocalDate& b);

bool isLeapYear(int year);
// Days in `month` (1-12) of `year`.
int monthLength(int year, int month);
// The weekday, 1 Sunday ... 7 Saturday, of a civil date.
int weekdayOf(int year, int month, int day);
// The record of a civil date, its weekday filled in. Out-of-range days and months roll over
// (day 0 is the last day of the month before), so it also does date arithmetic.
LocalDate makeDate(int year, int month, int day);

// A day's number counted from 1970-01-01 (day 0): ordered, and equal exactly for the same
// date, so it serves as a key for grouping rows by date.
int64_t dayNumber(const LocalDate& date);
LocalDate dateOfDayNumber(int64_t dayNumber);

// The local date of an epoch second.
LocalDate localDate(int64_t epochSeconds);
int64_t localDayNumber(int64_t epochSeconds);
bool sameLocalDay(int64_t a, int64_t b);

// The first and the last epoch second whose local date is `date`. A 23- or 25-hour day of a
// daylight-saving change has its true length.
int64_t startOfLocalDay(const LocalDate& date);
int64_t endOfLocalDay(const LocalDate& date);

// The date `days` calendar days after (before, when negative) `date`.
LocalDate addDays(const LocalDate& date, int days);
// The time `days` calendar days after `epochSeconds` at the same local time of day. When that
// time of day does not exist on the target date (a clock jump), the nearest second of the
// target date is taken, so the result always falls on the target date.
int64_t addLocalDays(int64_t epochSeconds, int days);
// The time on `date` at the local hour, minute and second of `timeOfDay`, with the same rule.
int64_t atTimeOfDay(const LocalDate& date, int64_t timeOfDay);

// Weeks run Monday to Sunday. The column of a weekday counted from Monday: 1 Monday ... 7 Sunday.
int mondayColumn(int weekday);
LocalDate mondayOfWeek(const LocalDate& date);
// The dates from `date` back to the Monday of its week, both included, newest first: seven for
// a Sunday, two for a Tuesday, one for a Monday.
std::vector<LocalDate> daysBackToMonday(const LocalDate& date);

// Parts of the day label "<weekday text> <day>/<month>": the translation key of the weekday
// ("Sun" ... "Sat") and the day and month without leading zeros and without the year ("5/3").
std::string_view weekdayKey(int weekday);
std::string dayMonthText(const LocalDate& date);

}  // namespace fg
