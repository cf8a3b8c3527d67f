/*
 * Checks which achievements a logged entry completes, in what order, and what it leaves in the
 * stored settings: score, badges, counters and the most recent name. The fixture opens a key-value
 * store and initialises it as of March 1; tests then call log with a period, a count and a time,
 * and compare the returned numbers, the stored values and the collected banners. To reach late
 * milestones without hundreds of entries, tests write the state just before them into the store.
 * Achievements, periods and badge groups are numbered from 1, while the stored arrays start at 0.
 */
#include "app/achievements/CheckAchievements.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/achievements/InitAchievements.h"
#include "app/core/DateRecord.h"
#include "app/core/MealPeriod.h"
#include "engine/native/KeyValueBox.h"
#include "tests/app/achievements/AchievementFixture.h"
#include "tests/app/support/TempDir.h"
#include "tests/app/support/ZoneGuard.h"

namespace fg {
namespace {

class CheckAchievements : public fgtest::TempDirTest {
  protected:
    // Initialising as of day 1 makes an entry on day 2 fall on a later day. The two milestone
    // tests call this again for each case; it does not empty banners_, which they don't read.
    void SetUp() override {
        TempDirTest::SetUp();
        box_ = std::make_unique<eng::KeyValueBox>(eng::KeyValueBox::open(dir_, "settings"));
        ASSERT_TRUE(initAchievements(*box_, t_, "en", day(1)));
    }
    // Noon of 2026-03-<d> in UTC (the tests run with TZ=UTC unless they pin another zone).
    static int64_t day(int d, int hour = 12) { return fgtest::utc(2026, 3, d, hour, 0, 0); }

    CheckResult log(const char* period, int count, int64_t now) {
        AchievementContext ctx{
            *box_, t_, language_, now,
            [this](const std::string& text, const std::string& icon) { banners_.emplace_back(text, icon); }};
        return checkAchievements(ctx, period, count);
    }
    // Sets only the flags. Score, badges and nAchievements stay as they were, so a test that
    // depends on them writes them itself.
    void completeAll(std::initializer_list<int> numbers) {
        auto list = *box_->find("achievements");
        for (int n : numbers) list[static_cast<size_t>(n - 1)]["isCompleted"] = true;
        box_->set("achievements", list);
    }
    bool completed(int n) const {
        return (*box_->find("achievements"))[static_cast<size_t>(n - 1)]["isCompleted"] == true;
    }
    double num(const char* key) const { return box_->getNumber(key, -1); }
    nlohmann::json at(const char* key, int i) const { return (*box_->find(key))[static_cast<size_t>(i - 1)]; }

    fg::Translations t_ = fgtest::achievementTranslations();
    std::string language_ = "en";
    std::unique_ptr<eng::KeyValueBox> box_;
    std::vector<std::pair<std::string, std::string>> banners_;
};

TEST_F(CheckAchievements, aFirstBreakfastCompletesTheFirstAchievement) {
    auto r = log("breakfast", 1, day(2));
    EXPECT_EQ(r.completed, std::vector<int>{1});
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(num("userScore"), 2);
    EXPECT_EQ(num("nAchievements"), 1);
    EXPECT_EQ(at("badges", 1), 1);
    EXPECT_EQ(at("timesPeriod", 1), 1);
    EXPECT_EQ(num("nFullDays"), 0);
    EXPECT_EQ(box_->getString("mostRecentAchievement", ""), "Enter a breakfast");
    ASSERT_EQ(banners_.size(), 1u);
    EXPECT_EQ(banners_[0], std::make_pair(std::string("Enter a breakfast"), std::string("A1")));
    // Saved: a fresh open sees it.
    auto again = eng::KeyValueBox::open(dir_, "settings");
    EXPECT_EQ(again.getNumber("userScore", 0), 2);
}

TEST_F(CheckAchievements, theThirdMainMealOfADayCountsTheFullDayOnce) {
    struct Step {
        const char* period;
        int count;
        int64_t now;
        std::vector<int> completed;
        double fullDays;
    };
    const Step steps[] = {
        {"breakfast", 1, day(2, 8), {1}, 0},
        {"breakfast", 2, day(2, 9), {}, 0},  // a second breakfast: no period counter change
        {"lunch", 3, day(2, 13), {2}, 0},
        {"dinner", 4, day(2, 20), {3, 6}, 1},
        {"snack", 5, day(2, 22), {4}, 1},
        {"snack", 6, day(3, 10), {}, 1},  // the next day's first snack: no full day
    };
    for (const auto& s : steps) {
        auto r = log(s.period, s.count, s.now);
        EXPECT_EQ(r.completed, s.completed) << s.period << " " << s.count;
        EXPECT_EQ(num("nFullDays"), s.fullDays) << s.period << " " << s.count;
    }
    EXPECT_EQ(at("timesPeriod", 1), 1);
    EXPECT_EQ(at("timesPeriod", 4), 2);
    // Achievements 1, 2, 3, 6 and 4 in the order they complete; 6, which comes with the full day,
    // brings 3 points.
    EXPECT_EQ(num("userScore"), 2 + 2 + 2 + 3 + 2);
}

TEST_F(CheckAchievements, countAndPeriodCompletionsComeInStepOrderWithABannerEach) {
    // The count of 10 brings 7 and the first breakfast brings 1. The period comes last, so its
    // name stays as the most recent.
    auto r = log("breakfast", 10, day(2));
    EXPECT_EQ(r.completed, (std::vector<int>{7, 1}));
    ASSERT_EQ(banners_.size(), 2u);
    EXPECT_EQ(banners_[0].second, "A7");
    EXPECT_EQ(banners_[1].second, "A1");
    EXPECT_EQ(box_->getString("mostRecentAchievement", ""), "Enter a breakfast");
}

TEST_F(CheckAchievements, theCountTablesFireOnExactValuesOnly) {
    struct Case {
        int count;
        std::vector<int> completed;
    };
    // On either side of 10, the counts 9 and 11 complete nothing, and the closing 10 completes
    // nothing because 7 is already done.
    const Case cases[] = {
        {9, {}},    {10, {7}},  {11, {}},    {12, {9}},   {19, {11}},  {24, {13}},  {40, {18}},  {50, {19}},
        {70, {22}}, {80, {23}}, {100, {30}}, {120, {29}}, {150, {36}}, {200, {37}}, {300, {39}}, {10, {}},
    };
    // Every call on the same day in a period already counted today, so only the count tables act.
    log("snack", 0, day(2));
    for (const auto& c : cases) EXPECT_EQ(log("snack", c.count, day(2)).completed, c.completed) << c.count;
}

TEST_F(CheckAchievements, periodDayMilestones) {
    struct Case {
        const char* period;
        int before;
        std::vector<int> completed;
    };
    // The entry adds one day to the preset counter, so 4 becomes 5. Breakfast, lunch and dinner
    // have marks at 5, 14 and 31 days, exercise at 3, 6 and 15. The last three rows show that
    // snacks have none at 5 and that one day past a mark completes nothing.
    const Case cases[] = {
        {"breakfast", 4, {14}}, {"breakfast", 13, {24}}, {"breakfast", 30, {32}}, {"lunch", 4, {15}},
        {"lunch", 13, {25}},    {"lunch", 30, {33}},     {"dinner", 4, {16}},     {"dinner", 13, {26}},
        {"dinner", 30, {34}},   {"exercise", 2, {17}},   {"exercise", 5, {27}},   {"exercise", 14, {35}},
        {"snack", 4, {}},       {"exercise", 3, {}},     {"breakfast", 5, {}},
    };
    for (const auto& c : cases) {
        // A period counts once a day and every case logs on day 2, so without a new start the
        // second breakfast case would not raise its counter.
        SetUp();
        auto times = *box_->find("timesPeriod");
        int n = periodNumber(*periodFromName(c.period));
        times[static_cast<size_t>(n - 1)] = c.before;
        box_->set("timesPeriod", times);
        EXPECT_EQ(log(c.period, 0, day(2)).completed, c.completed) << c.period << " " << c.before;
        EXPECT_EQ(at("timesPeriod", n), c.before + 1);
    }
}

TEST_F(CheckAchievements, fullDayMilestones) {
    struct Case {
        int before;
        std::vector<int> completed;
    };
    const Case cases[] = {{1, {10}}, {2, {12}}, {3, {}}, {4, {}}, {5, {}}, {6, {21}}, {13, {28}}, {30, {38}}};
    for (const auto& c : cases) {
        SetUp();
        // The first breakfast, lunch and dinner are done beforehand; otherwise the dinner's result
        // would also hold 3.
        completeAll({1, 2, 3});
        box_->set("nFullDays", c.before);
        log("breakfast", 0, day(4, 8));
        log("lunch", 0, day(4, 13));
        EXPECT_EQ(log("dinner", 0, day(4, 20)).completed, c.completed) << c.before;
        EXPECT_EQ(num("nFullDays"), c.before + 1);
    }
}

TEST_F(CheckAchievements, aGroupClosesInTheCallThatCompletesItsLastMember) {
    completeAll({1, 2, 3, 4, 5, 6});
    auto badges = *box_->find("badges");
    // The badge count must match the six flags set above, since completeAll leaves it alone.
    // Achievement 7 then brings it to 7 and closes the group.
    badges[0] = 6;
    box_->set("badges", badges);
    auto r = log("snack", 10, day(2));
    EXPECT_EQ(r.completed, (std::vector<int>{7, 8}));
    EXPECT_EQ(at("badges", 1), 7);
    EXPECT_EQ(at("unlockedBadges", 1), true);
    // 2 for achievement 7 and 5 for the group's own 8; the six preset flags earned nothing.
    EXPECT_EQ(num("userScore"), 2 + 5);
    ASSERT_EQ(banners_.size(), 2u);
    EXPECT_EQ(banners_[1].second, "A8");
    // Already complete: never again.
    EXPECT_TRUE(log("snack", 10, day(3)).completed.empty());
}

TEST_F(CheckAchievements, theAdvancedGroupUnlocksWithoutAnAchievementOrBanner) {
    completeAll({32, 33, 34, 35, 36});
    auto badges = *box_->find("badges");
    badges[3] = 5;
    box_->set("badges", badges);
    box_->set("nAchievements", 5);
    // With every counter at 1, this snack makes a second day, so the first-snack achievement 4
    // stays out of the result.
    box_->set("timesPeriod", nlohmann::json::array({1, 1, 1, 1, 1}));
    auto r = log("snack", 200, day(2));
    EXPECT_EQ(r.completed, std::vector<int>{37});
    // One achievement moves the badge from 5 to 7, while nAchievements rises only from 5 to 6.
    EXPECT_EQ(at("badges", 4), 7);
    EXPECT_EQ(at("unlockedBadges", 4), true);
    EXPECT_EQ(num("nAchievements"), 6);
    EXPECT_EQ(num("userScore"), 3);
    EXPECT_EQ(box_->getString("mostRecentAchievement", ""), "You finished the advanced level");
    EXPECT_EQ(banners_.size(), 1u);
    // Once only.
    log("snack", 201, day(3));
    EXPECT_EQ(at("badges", 4), 7);
}

TEST_F(CheckAchievements, theLastGroupClosesTheGame) {
    completeAll({38});
    auto badges = *box_->find("badges");
    badges[4] = 1;
    box_->set("badges", badges);
    // The count comes first, then the first exercise, then the group: 39 joins 38, and 40 follows
    // as the closing one.
    EXPECT_EQ(log("exercise", 300, day(2)).completed, (std::vector<int>{39, 5, 40}));
}

TEST_F(CheckAchievements, anExerciseCountOfTenTakesTheFoodCountAchievement) {
    // The count of 10 brings 7 for an exercise too; the breakfast after it finds 7 done and
    // completes only 1.
    EXPECT_EQ(log("exercise", 10, day(2)).completed, (std::vector<int>{7, 5}));
    EXPECT_EQ(log("breakfast", 10, day(2)).completed, std::vector<int>{1});
}

TEST_F(CheckAchievements, namesAreTakenInTheCurrentLanguage) {
    // Changed after SetUp initialised the store in English, so the German name has to be looked up
    // when the entry is logged.
    language_ = "de";
    log("breakfast", 1, day(2));
    EXPECT_EQ(box_->getString("mostRecentAchievement", ""), "DE Enter a breakfast");
    ASSERT_EQ(banners_.size(), 1u);
    EXPECT_EQ(banners_[0].first, "DE Enter a breakfast");
}

TEST_F(CheckAchievements, daysChangeAtLocalMidnight) {
    fgtest::ZoneGuard zone("America/New_York");
    // 2026-03-07 23:59:59 and 2026-03-08 00:00:00 in New York (UTC-5 before the change that night).
    int64_t lastSecond = fgtest::wall(2026, 3, 7, 23, 59, 59, -5 * 3600);
    box_->set("tLastFood",
              nlohmann::json::array({dateRecord(lastSecond - 86400), nullptr, nullptr, nullptr, nullptr}));
    log("breakfast", 0, lastSecond);
    EXPECT_EQ(at("timesPeriod", 1), 1);
    log("breakfast", 0, lastSecond);
    EXPECT_EQ(at("timesPeriod", 1), 1);
    // In UTC both seconds fall on March 8, at 04:59:59 and 05:00:00, so only a comparison of local
    // days sees the change.
    log("breakfast", 0, lastSecond + 1);
    EXPECT_EQ(at("timesPeriod", 1), 2);
    // The missing entries were made yesterday's on the way, never today's.
    log("lunch", 0, lastSecond + 1);
    EXPECT_EQ(at("timesPeriod", 2), 1);
}

TEST_F(CheckAchievements, progressSumsWholePoints) {
    auto p = checkProgress(*box_);
    EXPECT_EQ(p.points, 0);
    EXPECT_EQ(p.nextText, "Enter a breakfast (+2 %)");
    completeAll({1, 2});
    p = checkProgress(*box_);
    // Points are whole percents: 2 + 2 = 4 gives a share of 0.04, and the next text names the
    // first open achievement, number 3.
    EXPECT_EQ(p.points, 4);
    EXPECT_DOUBLE_EQ(p.share, 0.04);
    EXPECT_EQ(p.nextText, "Enter a dinner (+2 %)");
    auto list = *box_->find("achievements");
    for (auto& r : list) r["isCompleted"] = true;
    // Index 19 is achievement 20, worth 7 points, which leaves 100 - 7 = 93. Changing its name
    // shows that the next text uses the stored name.
    list[19]["isCompleted"] = false;
    list[19]["name"] = "Phase";
    box_->set("achievements", list);
    p = checkProgress(*box_);
    EXPECT_EQ(p.points, 93);
    EXPECT_EQ(p.nextText, "Phase (+7 %)");
    list[19]["isCompleted"] = true;
    box_->set("achievements", list);
    p = checkProgress(*box_);
    EXPECT_EQ(p.points, 100);
    EXPECT_EQ(p.share, 1.0);
    EXPECT_EQ(p.nextText, "");
}

}  // namespace
}  // namespace fg
