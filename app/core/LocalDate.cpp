/*
 * Converts between epoch seconds, calendar dates and a linear day number, in the process's time
 * zone. Date arithmetic goes through the day number: dayNumber turns a record into it,
 * dateOfDayNumber turns it back and fills in the weekday. localtime_r and mktime supply the zone's
 * rules, and the day bounds are found by searching over localDayNumber. The zone itself is
 * process-wide state read by the C library, so results follow it.
 */
#include "app/core/LocalDate.h"

#include <ctime>

namespace fg {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// No time zone is more than 26 hours from UTC, so a date's seconds lie within this margin of
// the same date's UTC seconds.
constexpr int64_t kZoneMargin = 30 * 3600;

// Division rounding down, where C++ rounds toward zero: second -1 over 86400 gives day -1, not day
// 0.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1970-01-01 of a proleptic Gregorian date (month 1-12, day 1-31).
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so a leap day comes last and cannot shift the months before
    // it. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
    // 135080 - 719468 is 0.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// False when the C library cannot express the year; callers then fall back on UTC days or the
// start of the date.
bool toLocalTm(int64_t epochSeconds, std::tm& out) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    return localtime_r(&t, &out) != nullptr;
}

}  // namespace

bool sameDate(const LocalDate& a, const LocalDate& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int monthLength(int year, int month) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kLengths[month - 1];
}

// The inverse of daysFromCivil. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, hence
// day 1, month 1, and the year goes up by one to 1970 because January belongs to the previous
// March-based year. The weekday's double modulo keeps days before 1970 within 1 to 7.
LocalDate dateOfDayNumber(int64_t number) {
    const int64_t z = number + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    LocalDate date;
    date.day = d;
    date.month = m;
    date.year = static_cast<int>(y);
    // 1970-01-01 was a Thursday (weekday 5).
    date.weekday = static_cast<int>(((number + 4) % 7 + 7) % 7) + 1;
    return date;
}

int64_t dayNumber(const LocalDate& date) {
    // Roll the month over first so that makeDate's out-of-range months work too.
    const int64_t months = static_cast<int64_t>(date.year) * 12 + (date.month - 1);
    const int64_t y = floorDiv(months, 12);
    const int m = static_cast<int>(months - y * 12) + 1;
    // The day is added to the first of the month, so it may be out of range too: month 14, day 0
    // of 2024 becomes 1 February 2025 less one day, 31 January 2025. The record's weekday is not
    // read.
    return daysFromCivil(y, m, 1) + (date.day - 1);
}

int weekdayOf(int year, int month, int day) {
    return makeDate(year, month, day).weekday;
}

LocalDate makeDate(int year, int month, int day) {
    LocalDate raw;
    raw.year = year;
    raw.month = month;
    raw.day = day;
    return dateOfDayNumber(dayNumber(raw));
}

LocalDate localDate(int64_t epochSeconds) {
    std::tm tm{};
    if (!toLocalTm(epochSeconds, tm)) return dateOfDayNumber(floorDiv(epochSeconds, kSecondsPerDay));
    return makeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

int64_t localDayNumber(int64_t epochSeconds) {
    std::tm tm{};
    if (!toLocalTm(epochSeconds, tm)) return floorDiv(epochSeconds, kSecondsPerDay);
    return daysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

bool sameLocalDay(int64_t a, int64_t b) {
    return localDayNumber(a) == localDayNumber(b);
}

int64_t startOfLocalDay(const LocalDate& date) {
    // The first second whose local day number reaches the date's: a binary search, because
    // the zone's rules (not a fixed offset) say where a day begins.
    const int64_t target = dayNumber(date);
    int64_t lo = target * kSecondsPerDay - kZoneMargin;
    int64_t hi = target * kSecondsPerDay + kZoneMargin;
    while (lo < hi) {
        // Measured from lo so that mid rounds down even for negative seconds. With (lo + hi) / 2,
        // lo -1 and hi 0 would give mid 0, and hi = mid would loop forever.
        const int64_t mid = lo + (hi - lo) / 2;
        // Testing >= rather than == still finds an end when the zone skipped the whole date: the
        // first second after it.
        if (localDayNumber(mid) >= target)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

int64_t endOfLocalDay(const LocalDate& date) {
    return startOfLocalDay(addDays(date, 1)) - 1;
}

LocalDate addDays(const LocalDate& date, int days) {
    return dateOfDayNumber(dayNumber(date) + days);
}

int64_t atTimeOfDay(const LocalDate& date, int64_t timeOfDay) {
    std::tm clock{};
    if (!toLocalTm(timeOfDay, clock)) return startOfLocalDay(date);
    const LocalDate target = makeDate(date.year, date.month, date.day);
    std::tm tm{};
    tm.tm_sec = clock.tm_sec;
    tm.tm_min = clock.tm_min;
    tm.tm_hour = clock.tm_hour;
    tm.tm_mday = target.day;
    tm.tm_mon = target.month - 1;
    tm.tm_year = target.year - 1900;
    // Lets mktime work out whether daylight saving applies on the target date, rather than carry
    // over the flag of timeOfDay.
    tm.tm_isdst = -1;
    const std::time_t made = mktime(&tm);
    if (made == static_cast<std::time_t>(-1)) return startOfLocalDay(target);
    const int64_t result = static_cast<int64_t>(made);
    const int64_t want = dayNumber(target);
    const int64_t got = localDayNumber(result);
    // mktime may move a clock time that does not exist across midnight. If 00:30 is skipped and
    // comes back as 23:30 the day before, the start of the target date is used.
    if (got < want) return startOfLocalDay(target);
    if (got > want) return endOfLocalDay(target);
    return result;
}

int64_t addLocalDays(int64_t epochSeconds, int days) {
    return atTimeOfDay(addDays(localDate(epochSeconds), days), epochSeconds);
}

int mondayColumn(int weekday) {
    return weekday == 1 ? 7 : weekday - 1;
}

LocalDate mondayOfWeek(const LocalDate& date) {
    // Rebuilt so that the weekday is computed, not taken from the caller's record. A Wednesday has
    // column 3, so the step is 1 - 3 = -2 days.
    const LocalDate d = makeDate(date.year, date.month, date.day);
    return addDays(d, 1 - mondayColumn(d.weekday));
}

std::vector<LocalDate> daysBackToMonday(const LocalDate& date) {
    const LocalDate d = makeDate(date.year, date.month, date.day);
    std::vector<LocalDate> days;
    for (int back = 0; back < mondayColumn(d.weekday); ++back) days.push_back(addDays(d, -back));
    return days;
}

std::string_view weekdayKey(int weekday) {
    static constexpr std::string_view kKeys[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    if (weekday < 1 || weekday > 7) return {};
    return kKeys[weekday - 1];
}

std::string dayMonthText(const LocalDate& date) {
    return std::to_string(date.day) + "/" + std::to_string(date.month);
}

}  // namespace fg
