/*
 * Works out a week of daily reminder moments in local time and gives each as epoch seconds and as
 * UTC fields. The current time is passed in and nothing is kept between calls.
 */
#include "app/ui/MealReminders.h"

#include <ctime>

#include "app/core/LocalDate.h"

namespace fg {

UtcFields utcFields(int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int64_t timeToNotifyEpoch(int hour, int minute, int days, int64_t nowEpoch) {
    std::time_t now = static_cast<std::time_t>(nowEpoch);
    std::tm clock{};
    localtime_r(&now, &clock);
    int clockSeconds = clock.tm_hour * 3600 + clock.tm_min * 60;
    int targetSeconds = hour * 3600 + minute * 60;
    LocalDate date = localDate(nowEpoch);
    // Both sides leave the seconds out: at 20:00:30 a target of 20:00 is still today's, at 20:01
    // it becomes tomorrow's.
    if (targetSeconds < clockSeconds) date = addDays(date, 1);
    date = addDays(date, days);

    std::tm target{};
    target.tm_year = date.year - 1900;
    target.tm_mon = date.month - 1;
    target.tm_mday = date.day;
    target.tm_hour = hour;
    target.tm_min = minute;
    target.tm_sec = clock.tm_sec;
    target.tm_isdst = -1;  // the zone's rule for that date
    return static_cast<int64_t>(std::mktime(&target));
}

std::array<MealReminder, kReminderCount> mealReminders(int notificationHour, const std::string& alert,
                                                       int64_t nowEpoch) {
    std::array<MealReminder, kReminderCount> out;
    // Days count from the next occurrence, not from today: at 21:00 with hour 20, d = 1 gives the
    // day after tomorrow.
    for (int d = 1; d <= kReminderCount; ++d) {
        auto& r = out[static_cast<size_t>(d - 1)];
        r.atEpoch = timeToNotifyEpoch(notificationHour, 0, d, nowEpoch);
        r.at = utcFields(r.atEpoch);
        r.alert = alert;
    }
    return out;
}

}  // namespace fg
