/*
 * Checks how the settings box is filled on a first start and left alone afterwards. Each test
 * opens a box in its own temporary folder, runs initAchievements on it with the fixture's
 * translations, and compares the keys that result. One starts from an empty box and expects the
 * defaults plus a list of forty open achievements; the other starts from a partly filled box and
 * expects only the gaps to be closed.
 */
#include "app/achievements/InitAchievements.h"

#include <gtest/gtest.h>

#include "app/achievements/AchievementTable.h"
#include "app/core/SettingsDefaults.h"
#include "engine/native/KeyValueBox.h"
#include "tests/app/achievements/AchievementFixture.h"
#include "tests/app/support/TempDir.h"
#include "tests/app/support/ZoneGuard.h"

namespace fg {
namespace {

using InitAchievements = fgtest::TempDirTest;
// A fixed moment, noon UTC, passed in as the current time so that results don't depend on the day
// of the run.
const int64_t kNow = fgtest::utc(2026, 3, 5, 12, 0, 0);

TEST_F(InitAchievements, aFreshBoxGetsTheDefaultsInOrderAndFortyOpenAchievements) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    ASSERT_TRUE(initAchievements(box, fgtest::achievementTranslations(), "en", kNow));
    // Opened again under the same folder and name, so the checks go through a second box and not
    // the object that was just filled.
    auto saved = eng::KeyValueBox::open(dir_, "settings");
    const nlohmann::json expected = nlohmann::json::parse(R"({
        "disclaimer": false, "notifications": true, "music": true, "sounds": true, "volume": 0.4,
        "notificationHour": 16, "tablaFechaPeso": [], "userScore": 0, "userFGS": 0, "bocataDiario": false,
        "bocataStarter": false, "bocataCalendar": false, "mostRecentAchievement": "", "nFoods": 0,
        "nExercises": 0, "nAchievements": 0, "nPagesUnlocked": 50, "timesPeriod": [0,0,0,0,0],
        "badges": [0,0,0,0,0], "unlockedBadges": [false,false,false,false,false], "nFullDays": 0,
        "dedoRewards": false, "dedoAcknowledgments": false})");
    for (const auto& [key, value] : expected.items()) {
        // Stops the test on a missing key, because the next line dereferences what find returns.
        ASSERT_TRUE(saved.find(key)) << key;
        EXPECT_EQ(*saved.find(key), value) << key;
    }
    // The 23 keys compared above plus three more, one of them the achievements list.
    EXPECT_EQ(saved.all().size(), 26u);
    for (auto key : kDefaultedSettings) EXPECT_TRUE(saved.has(key)) << key;

    const auto& list = *saved.find("achievements");
    ASSERT_EQ(list.size(), 40u);
    int points = 0;
    double rewardSum = 0;
    for (int n = 1; n <= 40; ++n) {
        // Achievements are numbered from 1 but stored from index 0, so number 20 is list[19].
        const auto& r = list[static_cast<size_t>(n - 1)];
        EXPECT_EQ(r["name"], achievementInfo(n).nameKey);
        EXPECT_EQ(r["isCompleted"], false);
        double reward = r["reward"].get<double>();
        EXPECT_GE(reward, 0.02);
        EXPECT_LE(reward, 0.07);
        rewardSum += reward;
        points += achievementInfo(n).points;
    }
    EXPECT_EQ(points, 100);
    // The rewards are shares of a whole: forty values between 0.02 and 0.07 that must add up to 1,
    // within rounding of the doubles.
    EXPECT_NEAR(rewardSum, 1.0, 1e-12);
    EXPECT_EQ(list[19]["reward"], 0.07);
    EXPECT_EQ(list[27]["reward"], 0.04);
}

TEST_F(InitAchievements, presentKeysAndRecordsAreKept) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    box.set("sounds", false);
    box.set("notificationHour", 8);
    box.set("userFGS", 31);
    // A list with a hole: records at positions 0 and 2, null at 1. The hole must be filled in
    // place, since a record's position is its achievement number less one.
    box.set("achievements",
            nlohmann::json::array({{{"name", "Mein Frühstück"}, {"isCompleted", true}, {"reward", 0.02}},
                                   nullptr,
                                   {{"name", "Abendessen"}, {"isCompleted", false}, {"reward", 0.02}}}));
    ASSERT_TRUE(initAchievements(box, fgtest::achievementTranslations(), "de", kNow));
    // The fallbacks given here differ from the stored values, so a lost key would fail the check
    // instead of passing by chance.
    EXPECT_FALSE(box.getBool("sounds", true));
    EXPECT_EQ(box.getNumber("notificationHour", 0), 8);
    EXPECT_EQ(box.getNumber("userFGS", 0), 31);
    const auto& list = *box.find("achievements");
    ASSERT_EQ(list.size(), 40u);
    EXPECT_EQ(list[0]["name"], "Mein Frühstück");
    EXPECT_EQ(list[0]["isCompleted"], true);
    EXPECT_EQ(list[1]["name"], "DE Enter a lunch");  // the missing record, named in German
    EXPECT_EQ(list[2]["name"], "Abendessen");
    EXPECT_EQ(list[39]["name"], "DE You finished the ForkGauge game");
    // Called again: nothing changes.
    auto before = box.all();
    // A day later and in another language: the German names must stay, as existing records aren't
    // translated again.
    ASSERT_TRUE(initAchievements(box, fgtest::achievementTranslations(), "en", kNow + 86400));
    EXPECT_EQ(box.all(), before);
}

}  // namespace
}  // namespace fg
