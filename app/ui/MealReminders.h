#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace fg {

// UTC date fields: the form the notification service takes a moment in.
struct UtcFields {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const UtcFields&) const = default;
};
UtcFields utcFields(int64_t epochSeconds);

// The reminder moment: `hour`:`minute` local time, keeping the current second, on the next
// occurrence of that time of day (today when it has not passed yet, an equal hour and minute
// counting as not passed), then `days` calendar days later. Days are stepped by local date, so
// a daylight-saving change does not move the reminder off its hour.
int64_t timeToNotifyEpoch(int hour, int minute, int days, int64_t nowEpoch);
inline UtcFields time_to_notify(int hour, int minute, int days, int64_t nowEpoch) {
    return utcFields(timeToNotifyEpoch(hour, minute, days, nowEpoch));
}

inline constexpr int kReminderCount = 7;
inline constexpr const char* kReminderSound = "tono.m4a";
inline constexpr const char* kReminderDataKey = "c1";
inline constexpr const char* kReminderDataValue = "ForkTally";

struct MealReminder {
    int64_t atEpoch = 0;
    UtcFields at;
    std::string alert;  // the text of "Alert message" at the moment of scheduling
    int badge = 0;
    std::string sound = kReminderSound;
};

// The seven reminders of one entry, for days 1 to 7 in that order, at `notificationHour`:00.
std::array<MealReminder, kReminderCount> mealReminders(int notificationHour, const std::string& alert,
                                                       int64_t nowEpoch);

}  // namespace fg
