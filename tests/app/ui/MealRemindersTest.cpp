/*
 * Checks when the seven meal reminders fall due and what they carry, given a moment and the
 * process's time zone. Every test pins Madrid time first. The expected moments come from `wall`
 * with the offset written out by hand, so they do not rest on the zone handling being tested.
 */
#include "app/ui/MealReminders.h"

#include <gtest/gtest.h>

#include "tests/app/support/ZoneGuard.h"

namespace fg {
namespace {

// Seconds east of UTC, the form `wall` takes.
constexpr int kMadridWinter = 3600;
constexpr int kMadridSummer = 7200;

TEST(MealReminders, sevenDaysFromTheNextOccurrenceOfTheHour) {
    fgtest::ZoneGuard zone("Europe/Madrid");
    struct Case {
        int h, m, s;
        int firstDay;
    };
    const Case cases[] = {
        {10, 25, 37, 15},  // before the hour: from tomorrow
        {16, 0, 12, 15},   // at the hour: not passed
        {16, 1, 5, 16},    // after it: from the day after tomorrow
        {0, 0, 0, 15},    {23, 59, 59, 16},
    };
    for (const auto& c : cases) {
        int64_t now = fgtest::wall(2026, 1, 14, c.h, c.m, c.s, kMadridWinter);
        auto reminders = mealReminders(16, "Time to log", now);
        for (int d = 0; d < 7; ++d) {
            const auto& r = reminders[static_cast<size_t>(d)];
            // The second of `now` is carried into all seven: a call at 10:25:37 gives reminders at
            // 16:00:37.
            EXPECT_EQ(r.atEpoch, fgtest::wall(2026, 1, c.firstDay + d, 16, 0, c.s, kMadridWinter))
                << c.h << ":" << c.m << " reminder " << d + 1;
            EXPECT_EQ(r.at, utcFields(r.atEpoch));
            EXPECT_EQ(r.alert, "Time to log");
            EXPECT_EQ(r.badge, 0);
            EXPECT_EQ(r.sound, "tono.m4a");
        }
    }
}

TEST(MealReminders, utcFieldsOfTheMoment) {
    fgtest::ZoneGuard zone("Europe/Madrid");
    int64_t now = fgtest::wall(2026, 1, 14, 10, 25, 37, kMadridWinter);
    // The third argument counts days from one. 16:00 is still ahead at 10:25 on the 14th, so 1
    // means the 15th and 7 the 21st; the fields are in UTC, an hour behind.
    EXPECT_EQ(time_to_notify(16, 0, 1, now), (UtcFields{2026, 1, 15, 15, 0, 37}));
    EXPECT_EQ(time_to_notify(16, 30, 7, now), (UtcFields{2026, 1, 21, 15, 30, 37}));
    // 9:00 has already passed at 10:25, so the count starts a day later, on the 16th.
    EXPECT_EQ(time_to_notify(9, 0, 1, now), (UtcFields{2026, 1, 16, 8, 0, 37}));
}

TEST(MealReminders, stayOnTheirLocalHourAcrossADaylightSavingChange) {
    fgtest::ZoneGuard zone("Europe/Madrid");
    // Clocks go forward in the night to Sunday 29 March 2026.
    int64_t now = fgtest::wall(2026, 3, 25, 10, 0, 0, kMadridWinter);
    auto reminders = mealReminders(16, "x", now);
    const int days[] = {26, 27, 28, 29, 30, 31};
    // Six of the seven fall in March; the last one is in April and is checked by itself below.
    for (int i = 0; i < 6; ++i) {
        int offset = days[i] >= 29 ? kMadridSummer : kMadridWinter;
        EXPECT_EQ(reminders[static_cast<size_t>(i)].atEpoch, fgtest::wall(2026, 3, days[i], 16, 0, 0, offset))
            << "day " << days[i];
    }
    EXPECT_EQ(reminders[6].atEpoch, fgtest::wall(2026, 4, 1, 16, 0, 0, kMadridSummer));
    // In summer time 16:00 is 14:00 UTC; before the change it was 15:00.
    EXPECT_EQ(reminders[6].at, (UtcFields{2026, 4, 1, 14, 0, 0}));
}

}  // namespace
}  // namespace fg
