/*
 * Opens the food and exercise tip scenes in a running app and checks which tip text appears, what
 * tapping the check counts, and that the back key counts nothing. The tests put counters and
 * language in place first and open the scene afterwards, because the food tip is picked from
 * nFoods as it stands at that moment. Expected texts come from the app's own database, so start()
 * has to run before any tips are loaded. Tests that start the app several times drop h_ and then
 * delete dir_ at the end of each round, so a round does not inherit the counters of the one
 * before.
 */
#include "ExerciseFixture.h"
#include "app/ui/Routes.h"

#include <set>

namespace {

using fgtest::ExerciseTest;

constexpr double kCheckX = 320 - 80, kCheckY = 400;

class TipScreensTest : public ExerciseTest {
  protected:
    // Reads through the database of the running app. A failed load marks the test as failed but
    // does not stop it, and the list returned may then be short or empty.
    std::vector<fg::TipRecord> tips(const char* table) {
        std::vector<fg::TipRecord> list;
        EXPECT_TRUE(fg::dbFunctions::loadTips(table, list, *h_->app().db));
        return list;
    }
    void goFoodTip(const std::string& period) {
        go("foodTip", eng::SceneParams::of(fg::FoodTipParams{.var3 = period}));
    }
    void goExerciseTip() {
        go("exerciseTip", eng::SceneParams::of(fg::ExerciseTipParams{.var1 = "exercise"}));
    }
};

// The food tip follows the count, in the column of the user's language.
TEST_F(TipScreensTest, TheFoodTipIsTheNextByTheCountInTheUsersLanguage) {
    // tip is the number counted from 1, and column is a pointer to member that picks the
    // translation to compare with.
    struct Case {
        int nFoods;
        const char* language;
        int tip;
        std::string fg::TipRecord::*column;
    };
    // The tip number is nFoods + 1: 0 gives tip 1 and 6 gives tip 7. "ja" has no column of its own
    // and falls back to English. 198 is the last count that still picks by number, giving tip 199.
    const Case cases[] = {
        {0, "en", 1, &fg::TipRecord::english},    {6, "pt", 7, &fg::TipRecord::portuguese},
        {6, "es", 7, &fg::TipRecord::spanish},    {6, "ja", 7, &fg::TipRecord::english},
        {41, "fr", 42, &fg::TipRecord::french},   {100, "it", 101, &fg::TipRecord::italian},
        {198, "de", 199, &fg::TipRecord::german},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFoods) + " " + c.language);
        start();
        h_->app().settingsBox.set("nFoods", c.nFoods);
        h_->app().settingsBox.set("userDefinedLanguage", std::string(c.language));
        const auto list = tips("foodTips");
        // The last case also reads the neighbour of tip 199, which is list[199], so 200 rows are
        // the least that will do.
        ASSERT_GE(list.size(), 200u);
        goFoodTip("lunch");
        // Tip 7 sits at list[6]. The neighbour check further down uses c.tip unreduced, so it
        // reads list[7], which is tip 8.
        const std::string& expected = list[static_cast<size_t>(c.tip) - 1].*c.column;
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(h_->showsText(expected));
        // No neighbouring tip is shown instead.
        EXPECT_FALSE(h_->showsText(list[static_cast<size_t>(c.tip)].*c.column));
        if (c.nFoods == 6 && std::string(c.language) == "pt") {
            EXPECT_TRUE(h_->showsText(h_->app().tr("Food tip")));
            EXPECT_EQ(h_->app().chrome.titleText->text(), "Food tip");
            h_->shot(fgtest::shotPath("food tip pt"));
        }
        // The harness goes before the folder is deleted, so no app is still running on the files
        // that vanish.
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

// Past 199 counted entries the food tip is drawn from the first 199; tip 200 never shows.
TEST_F(TipScreensTest, PastTheCountTheFoodTipIsDrawnFromTheFirst199) {
    // A set, so a text shared by two tips is counted once in the sum below.
    std::set<std::string> first199;
    std::string tip200;
    for (int visit = 0; visit < 12; ++visit) {
        start();
        // Loaded on the first visit only, since it takes a running app to read the table. Both
        // variables live outside the loop and serve the later visits.
        if (first199.empty()) {
            const auto list = tips("foodTips");
            for (size_t i = 0; i < 199; ++i) first199.insert(list[i].english);
            tip200 = list[199].english;
        }
        h_->clock().setEpochSeconds(fgtest::kExerciseNow + visit * 61);  // another second, another seed
        // Runs from 199 to 210, so the first visit stands exactly on the boundary where picking by
        // number ends.
        h_->app().settingsBox.set("nFoods", 199 + visit);
        goFoodTip("snack");
        int shown = 0;
        // The sum is 1 when a single tip of the 199 is on screen. It would be 0 if tip 200 or no
        // tip were shown, and 2 if two were drawn over each other.
        for (const std::string& t : first199) shown += h_->showsText(t) ? 1 : 0;
        EXPECT_EQ(shown, 1) << visit;
        EXPECT_FALSE(h_->showsText(tip200));
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

TEST_F(TipScreensTest, TheExerciseTipIsOneOfTheFirst200) {
    start();
    h_->app().settingsBox.set("userDefinedLanguage", std::string("de"));
    const auto list = tips("exerciseTips");
    ASSERT_GE(list.size(), 200u);
    goExerciseTip();
    // Counted row by row, not over a set as in the food test, so the shown German text must be
    // unique in the table for the sum to be 1.
    int shown = 0;
    for (size_t i = 0; i < 200; ++i) shown += h_->showsText(list[i].german) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The index is printed plus one, to name the tip by its number counted from 1.
    for (size_t i = 200; i < list.size(); ++i) EXPECT_FALSE(h_->showsText(list[i].german)) << i + 1;
    EXPECT_EQ(h_->app().chrome.titleText->text(), "Exercise tip");
    EXPECT_FALSE(h_->app().chrome.tabBar->isVisible());
    EXPECT_FALSE(h_->app().sceneState.backButton->isVisible());
    h_->wait(300);
    h_->shot(fgtest::shotPath("exercise tip de"));
}

// The check counts once however often it is tapped; the exercise tip counts exercises only.
TEST_F(TipScreensTest, EachChecksButtonActsOnce) {
    // Both counters are checked after either tip. From 3 foods and 2 exercises, the food tip must
    // give 4 and 2, the exercise tip 3 and 3.
    struct Case {
        bool food;
        int nFoodsAfter;
        int nExercisesAfter;
    };
    for (const Case c : {Case{true, 4, 2}, Case{false, 3, 3}}) {
        SCOPED_TRACE(c.food ? "food tip" : "exercise tip");
        start();
        h_->app().settingsBox.set("nFoods", 3);
        h_->app().settingsBox.set("nExercises", 2);
        if (c.food)
            goFoodTip("dinner");
        else
            goExerciseTip();
        // Two taps without a wait between them, then a third 100 ms later, stand for a double tap
        // and a late one. If each counted, the food case would end at 5 or 6 instead of 4.
        h_->tap(kCheckX, kCheckY);
        h_->tap(kCheckX, kCheckY);
        h_->wait(100);
        h_->tap(kCheckX, kCheckY);
        h_->wait(500);
        EXPECT_EQ(h_->app().settings.number("nFoods"), c.nFoodsAfter);
        EXPECT_EQ(h_->app().settings.number("nExercises"), c.nExercisesAfter);
        EXPECT_EQ(h_->scene(), "diaryView");
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

TEST_F(TipScreensTest, TheTenthExerciseCompletesItsAchievement) {
    start();
    h_->app().settingsBox.set("nExercises", 9);
    goExerciseTip();
    // Nine exercises are counted so far, so the achievement at index 6, the seventh, must still be
    // open here.
    const auto before = h_->app().settingsBox.find("achievements");
    ASSERT_TRUE(before && before->is_array() && before->size() >= 7);
    // The default is true, so an entry without the key fails this precondition. After the tap the
    // default is false, so a missing key fails there too.
    ASSERT_FALSE((*before)[6].value("isCompleted", true));
    h_->tap(kCheckX, kCheckY);
    h_->wait(300);
    EXPECT_EQ(h_->app().settings.number("nExercises"), 10);
    // The list is looked up again, because the tap may have replaced the value that before points
    // to.
    EXPECT_TRUE((*h_->app().settingsBox.find("achievements"))[6].value("isCompleted", false));
    EXPECT_EQ(h_->app().settings.number("nFoods"), 0);
}

// The device back key leaves a tip without its check: nothing is counted.
TEST_F(TipScreensTest, BackLeavesATipWithoutCounting) {
    for (bool food : {true, false}) {
        SCOPED_TRACE(food ? "food tip" : "exercise tip");
        start();
        if (food)
            goFoodTip("breakfast");
        else
            goExerciseTip();
        // Leaving this way ends on the home view, whereas the check leads on to the diary.
        h_->run("key back\n");
        h_->wait(600);
        EXPECT_EQ(h_->scene(), "homeView");
        EXPECT_EQ(h_->app().settings.number("nFoods"), 0);
        EXPECT_EQ(h_->app().settings.number("nExercises"), 0);
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

}  // namespace

namespace {

// In every language the heading stays above the tip, however long its translation.
TEST_F(TipScreensTest, TheHeadingStaysAboveTheTipInEveryLanguage) {
    start();
    for (const char* language : {"en", "es", "de", "fr", "it", "pt"}) {
        for (bool food : {true, false}) {
            SCOPED_TRACE(std::string(language) + (food ? " food tip" : " exercise tip"));
            // Set on the running app, so one start serves all twelve combinations.
            h_->app().language = language;
            if (food)
                goFoodTip("lunch");
            else
                goExerciseTip();
            const eng::Text* heading =
                h_->script().findText(h_->app().tr(food ? "Food tip" : "Exercise tip"));
            ASSERT_NE(heading, nullptr);
            // The heading has to fit between y 115, with half a pixel of tolerance, and y 168. One
            // that starts at 115 may be at most 53 high, so a translation that wraps onto too many
            // lines fails.
            const eng::Bounds b = heading->contentBounds();
            EXPECT_GE(b.y, 115 - 0.5);
            EXPECT_LE(b.y + heading->measured().height, 168.0);
            go("enterNewExercise");  // so the next tip is built afresh
        }
    }
}

}  // namespace
