/*
 * Checks typed reading and writing of settings on top of a key-value box, and the defaults behind
 * it. Reads fall back to a default when a key is absent or has the wrong type, and list places
 * count from 1. Date records are saved, reopened and compared by local date, which is why those
 * tests fix the time zone first.
 */
#include "app/core/Settings.h"

#include <gtest/gtest.h>

#include "app/core/DateRecord.h"
#include "app/core/SettingsDefaults.h"
#include "engine/native/KeyValueBox.h"
#include "tests/app/support/TempDir.h"
#include "tests/app/support/ZoneGuard.h"

namespace fg {
namespace {

using SettingsTest = fgtest::TempDirTest;

TEST_F(SettingsTest, absentOrMistypedKeysReadAsTheirDefaults) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    Settings s(box);
    EXPECT_TRUE(s.flag("sounds"));
    EXPECT_FALSE(s.flag("disclaimer"));
    EXPECT_DOUBLE_EQ(s.number("volume"), 0.4);
    EXPECT_DOUBLE_EQ(s.number("notificationHour"), 16);
    EXPECT_DOUBLE_EQ(s.number("nPagesUnlocked"), 50);
    EXPECT_EQ(s.text("mostRecentAchievement"), "");
    EXPECT_FALSE(s.flag("tipsEnabled"));  // no default here: the caller gives one
    EXPECT_DOUBLE_EQ(s.numberAt("timesPeriod", 3), 0);
    EXPECT_FALSE(s.flagAt("unlockedBadges", 2));
    EXPECT_FALSE(s.dateAt("tLastFood", 1));
    box.set("sounds", "yes");
    box.set("volume", false);
    // Place 1 holds a number and is read. Place 2 holds text and place 9 lies past the end, so
    // both read as the default 0.
    box.set("timesPeriod", nlohmann::json::array({1, "x"}));
    EXPECT_TRUE(s.flag("sounds"));
    EXPECT_DOUBLE_EQ(s.number("volume"), 0.4);
    EXPECT_DOUBLE_EQ(s.numberAt("timesPeriod", 1), 1);
    EXPECT_DOUBLE_EQ(s.numberAt("timesPeriod", 2), 0);
    EXPECT_DOUBLE_EQ(s.numberAt("timesPeriod", 9), 0);
    // A stored value of the right type wins even when it is false and the default is true.
    box.set("sounds", false);
    EXPECT_FALSE(s.flag("sounds"));
}

// Writing place 4 of an absent list first fills places 1 to 3. The filler is the key's own
// default, 0 for badges and false for unlockedBadges, though every call here passes 0 last. A
// stored value that is not a list is replaced by a new one.
TEST_F(SettingsTest, setAtGrowsAListWithItsDefaultsKeepingPlaces) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    Settings s(box);
    s.setAt("badges", 4, 3, 0);
    EXPECT_EQ(box.find("badges")->dump(), "[0,0,0,3]");
    s.setAt("badges", 1, 1, 0);
    EXPECT_EQ(box.find("badges")->dump(), "[1,0,0,3]");
    box.set("unlockedBadges", "damaged");
    s.setAt("unlockedBadges", 2, true, 0);
    EXPECT_EQ(box.find("unlockedBadges")->dump(), "[false,true]");
}

TEST_F(SettingsTest, dateRecordsSurviveASaveAndCompareByLocalDate) {
    fgtest::ZoneGuard zone("Europe/Madrid");
    // 2026-03-05 23:30 in Madrid (UTC+1) is 22:30 UTC.
    int64_t lateEvening = fgtest::wall(2026, 3, 5, 23, 30, 0, 3600);
    auto box = eng::KeyValueBox::open(dir_, "settings");
    box.set("lastTimeFullDay", dateRecord(lateEvening));
    ASSERT_TRUE(box.save());
    auto again = eng::KeyValueBox::open(dir_, "settings");
    auto d = Settings(again).date("lastTimeFullDay");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->day, 5);
    EXPECT_EQ(d->month, 3);
    EXPECT_EQ(d->year, 2026);
    EXPECT_EQ(d->weekday, 5);  // a Thursday
    // 30 February has all three fields but is no real date, so the record is refused and not
    // rolled over into March.
    EXPECT_FALSE(dateOfRecord(nlohmann::json::object({{"year", 2026}, {"month", 2}, {"day", 30}})));
    EXPECT_FALSE(dateOfRecord("2026-03-05"));
}

TEST(SettingsDefaults, theDateDefaultsAreYesterdayAndFiveDaysBack) {
    fgtest::ZoneGuard zone("UTC");
    // Thirty seconds past midnight on the first of a month, so yesterday is 28 February and five
    // days back is 24 February.
    int64_t now = fgtest::utc(2026, 3, 1, 0, 0, 30);
    auto last = settingDefault("tLastFood", now);
    ASSERT_EQ(last.size(), 5u);
    for (const auto& e : last) {
        auto d = dateOfRecord(e);
        ASSERT_TRUE(d);
        EXPECT_TRUE(sameDate(*d, makeDate(2026, 2, 28)));
    }
    auto full = dateOfRecord(settingDefault("lastTimeFullDay", now));
    ASSERT_TRUE(full);
    EXPECT_TRUE(sameDate(*full, makeDate(2026, 2, 24)));
    // Null means that this key has no default.
    EXPECT_TRUE(settingDefault("userDefinedLanguage", now).is_null());
}

}  // namespace
}  // namespace fg
