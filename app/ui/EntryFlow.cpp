#include "app/ui/EntryFlow.h"

#include <cstdio>

#include "app/core/App.h"
#include "app/core/MealPeriod.h"
#include "app/ui/AfterEntry.h"
#include "app/ui/MealReminders.h"
#include "app/ui/Routes.h"
#include "app/ui/UnlockBannerView.h"

namespace fg {

namespace {

constexpr int kEntrySound = 4;
constexpr int64_t kTipSlideMs = 400;

// Replaces every pending reminder with the week counted from now, when reminders are on.
void rescheduleReminders(App& app, int64_t now) {
    std::vector<eng::LocalNotification> week;
    if (app.settings.flag("notifications")) {
        const int hour = static_cast<int>(app.settings.number("notificationHour"));
        for (const MealReminder& r : mealReminders(hour, app.tr("Alert message"), now)) {
            eng::LocalNotification n;
            n.fireAtEpochSeconds = r.atEpoch;
            n.alert = r.alert;
            n.badge = r.badge;
            n.sound = r.sound;
            n.custom = {{kReminderDataKey, kReminderDataValue}};
            week.push_back(std::move(n));
        }
    }
    // One write of the schedule for the whole week, not one per reminder.
    if (!app.services.notifications->replaceAll(week)) {
        std::fprintf(stderr, "forkgauge: the meal reminders could not be kept\n");
        app.services.alerts->show({app.tr("Not saved"), app.tr("Reminders not kept"), {"OK"}},
                                  [](std::optional<size_t>) {});
    }
    app.armNotifications();
}

}  // namespace

void routeAfterEntry(App& app, const std::string& period, bool fromExerciseList) {
    const std::optional<MealPeriod> p = periodFromName(period);
    const int64_t now = app.engine.clock().epochSeconds();
    if (p && fg::routeAfterEntry(app.settings, *p, now) == AfterEntryRoute::tipScreen) {
        // The tips take the period under different keys.
        if (fromExerciseList)
            app.gotoScene(kExerciseTip, eng::SceneEffect::slideLeft, kTipSlideMs, {.var1 = period});
        else
            app.gotoScene(kFoodTip, eng::SceneEffect::slideLeft, kTipSlideMs, {.var3 = period});
        return;
    }
    finishFoodEntry(app, period);
}

std::optional<int> countStoredEntry(App& app, std::string_view counter, std::string_view period) {
    const eng::KeyValueBox::Value before = app.settingsBox.all();
    const int count = static_cast<int>(app.settings.number(counter)) + 1;
    app.settings.set(counter, count);
    if (counter == "nFoods")
        app.settings.set("nPagesUnlocked",
                         pagesUnlockedAfter(static_cast<int>(app.settings.number("nPagesUnlocked")), count));
    // The count and what it completes reach the settings file in one write.
    if (checkAchievementsWithBanner(app, period, count, true).saved) return count;
    // What the app counts stays what the settings file holds.
    app.settingsBox.restore(before);
    std::fprintf(stderr, "forkgauge: a stored entry could not be counted (%s)\n",
                 std::string(counter).c_str());
    app.services.alerts->show({app.tr("Not counted"), app.tr("Entry not counted"), {"OK"}},
                              [](std::optional<size_t>) {});
    return std::nullopt;
}

void finishFoodEntry(App& app, const std::string& period) {
    const int64_t now = app.engine.clock().epochSeconds();
    app.playSound(kEntrySound);
    // The count is saved before the slow work (the week of reminders), so a kill meanwhile does
    // not leave the count behind the diary; an entry that was not counted completes nothing.
    (void)countStoredEntry(app, "nFoods", period);
    rescheduleReminders(app, now);

    app.engine.scenes().removeAll(eng::ModuleState::keep);
    app.gotoScene("diaryView", eng::SceneEffect::none);
}

}  // namespace fg
