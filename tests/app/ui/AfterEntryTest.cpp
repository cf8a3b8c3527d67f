/*
 * Tests two decisions taken after an entry is logged: whether a tip comes before the closing
 * sequence, and how many pages are unlocked at a given food count. The routing test fills a
 * settings box in its own folder, wraps it in `Settings` and asks for the route at a fixed moment.
 * The page test needs no app or storage, just a table of numbers.
 */
#include "app/ui/AfterEntry.h"

#include <gtest/gtest.h>

#include "app/core/DateRecord.h"
#include "app/core/Settings.h"
#include "engine/native/KeyValueBox.h"
#include "tests/app/support/TempDir.h"
#include "tests/app/support/ZoneGuard.h"

namespace fg {
namespace {

using AfterEntry = fgtest::TempDirTest;

TEST_F(AfterEntry, aTipOnlyForThePeriodsFirstEntryOfTodayWhileTipsAreOn) {
    // 09:00 UTC, so in UTC the entry at `now - 3600` is from 08:00 the same day and `yesterday` is
    // 09:00 on 4 March.
    const int64_t now = fgtest::utc(2026, 3, 5, 9, 0, 0);
    const int64_t yesterday = now - 86400;
    struct Case {
        const char* name;
        nlohmann::json tips;
        nlohmann::json lastBreakfast;
        AfterEntryRoute route;
    };
    const Case cases[] = {
        {"tips absent", nullptr, dateRecord(yesterday), AfterEntryRoute::tipScreen},
        {"tips off", false, dateRecord(yesterday), AfterEntryRoute::finishFoodEntry},
        {"first today", true, dateRecord(yesterday), AfterEntryRoute::tipScreen},
        {"second today", true, dateRecord(now - 3600), AfterEntryRoute::finishFoodEntry},
        {"entry missing", true, nullptr, AfterEntryRoute::tipScreen},
        {"entry damaged", true, "yesterday", AfterEntryRoute::tipScreen},
        {"tips not a flag reads as missing", "yes", dateRecord(yesterday), AfterEntryRoute::tipScreen},
    };
    for (const auto& c : cases) {
        auto box = eng::KeyValueBox::open(dir_, "settings");
        // Null in the table means that the key is left out, not that a null is stored.
        if (!c.tips.is_null()) box.set("tipsEnabled", c.tips);
        // Only breakfast's date varies; the other two are today's, which the lunch check below
        // relies on.
        auto lastFood = nlohmann::json::array({c.lastBreakfast, dateRecord(now), dateRecord(now)});
        box.set("tLastFood", lastFood);
        Settings s(box);
        EXPECT_EQ(routeAfterEntry(s, MealPeriod::breakfast, now), c.route) << c.name;
        // Lunch was logged today: never a tip, whatever the flag.
        EXPECT_EQ(routeAfterEntry(s, MealPeriod::lunch, now), AfterEntryRoute::finishFoodEntry) << c.name;
    }
}

TEST(PageRule, followsTheFoodCountBelowFiftyAndNeverPassesIt) {
    struct Case {
        int pages, foods, after;
    };
    // Below fifty a low food count takes no page away: 10 pages with 43 foods stay 10. A high one
    // stops at the limit, so 49 pages with 400 foods give 50, and a stored 60 comes back to 50
    // even with 5 foods.
    for (auto c : {Case{50, 12, 50},
                   {50, 1000, 50},
                   {2, 1, 2},
                   {2, 8, 2},
                   {2, 12, 3},
                   {10, 43, 10},
                   {49, 400, 50},
                   {3, 300, 50},
                   {60, 5, 50}})
        EXPECT_EQ(pagesUnlockedAfter(c.pages, c.foods), c.after) << c.pages << " " << c.foods;
}

}  // namespace
}  // namespace fg
