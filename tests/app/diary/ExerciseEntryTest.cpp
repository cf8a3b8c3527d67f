/*
 * Drives the exercise entry in a running app by typing and tapping, and judges it by what the
 * screen, the settings and the database then show. The steps come in a fixed order: name, minutes,
 * intensity, share, then the icon picker. Each change of step takes time, during which the old
 * button is still on screen, so the tests wait before they act on the next step. start() has to
 * come before the other fixture helpers, because it creates the harness they all use.
 */
#include "ExerciseFixture.h"

#include "app/core/Format.h"
#include "app/diary/ExerciseFgs.h"

namespace {

using fgtest::ExerciseTest;

// The worked table of the exercise formula, read off the screen: with a budget of 100 the share
// shown is the FGS themselves.
TEST_F(ExerciseTest, TheShareShownFollowsWeightMinutesAndIntensity) {
    struct Case {
        const char* weight;
        const char* minutes;
        const char* intensity;
        int fgs;
    };
    // The weights, minutes and results are those of the table in ExerciseFgsTest.cpp, here taken
    // through the whole screen path. The 50 kg rows also show that a result of 0 still appears, as
    // 0%.
    const Case cases[] = {
        {"70.0", "30", "Low intensity", 1},    {"70.0", "30", "Medium intensity", 2},
        {"70.0", "30", "High intensity", 3},   {"70.0", "60", "Low intensity", 3},
        {"70.0", "60", "Medium intensity", 4}, {"70.0", "60", "High intensity", 7},
        {"85.5", "45", "Low intensity", 2},    {"85.5", "45", "Medium intensity", 4},
        {"85.5", "45", "High intensity", 6},   {"50.0", "10", "Low intensity", 0},
        {"50.0", "10", "Medium intensity", 0}, {"50.0", "10", "High intensity", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weight) + " kg, " + c.minutes + " min, " + c.intensity);
        start(100, c.weight);
        enterUpToShare("Run", c.minutes, c.intensity);
        EXPECT_TRUE(h_->showsText(std::to_string(c.fgs) + "%"));
        EXPECT_FALSE(h_->showsText("+"));  // the share carries no sign
        EXPECT_DOUBLE_EQ(h_->app().settings.number("exerciseMin", -1), std::stod(c.minutes));
        // The app is destroyed before its directory is deleted, so it is not running on files that
        // disappear, and the next start() finds no settings or rows from this case.
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

TEST_F(ExerciseTest, TheShareIsOfTheBudgetAndTheFgsGoOnToThePicker) {
    // A budget of 26 tells the share from the FGS: 7 of 26 is about 26.9 percent, while the stored
    // row must still hold the plain 7.
    start(26, "70.0");
    enterUpToShare("Swim", "60", "High intensity");
    EXPECT_TRUE(h_->showsText(fg::formatFixed0(7 * 100.0 / 26) + "%"));
    h_->shot(fgtest::shotPath("entry share"));
    ASSERT_TRUE(h_->tapText(h_->app().tr("Let's go")));
    h_->wait(1600);
    ASSERT_EQ(h_->scene(), "iEnterNewExercise");
    EXPECT_TRUE(h_->showsText("Selecciona un icono para Swim"));
    h_->shot(fgtest::shotPath("picker"));
    // The point (124.8, 182.4) is the second column of the second row in the picker's grid.
    h_->tap(320 * 0.39, 480 * 0.38);  // triathlon
    h_->wait(50);
    const auto rows = exerciseRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Swim 60 min");
    EXPECT_DOUBLE_EQ(rows[0].FGS, 7);
    EXPECT_EQ(rows[0].image, "assets/icons/exercise/triathlon.png");
}

TEST_F(ExerciseTest, TheMinutesAcceptedLieStrictlyBetweenOneAndThreeHundred) {
    start();
    go("enterNewExercise");
    h_->run("type Row\n");
    ASSERT_TRUE(h_->tapText("OK"));
    h_->wait(2100);
    const std::string minutesPrompt = h_->app().tr("Minutes of") + "Row?";
    ASSERT_TRUE(h_->showsText(minutesPrompt));
    h_->wait(500);
    h_->shot(fgtest::shotPath("entry minutes"));
    struct Case {
        const char* typed;
        bool accepted;
    };
    // 299 has to come last: once it is accepted the minutes step is over, and no prompt or field
    // is left for another case. Refused values leave the step in place, so they can share one
    // entry.
    for (const Case& c :
         {Case{"", false}, {"1", false}, {"300", false}, {"0", false}, {"1000", false}, {"299", true}}) {
        SCOPED_TRACE(c.typed);
        eng::TextField* f = field();
        ASSERT_NE(f, nullptr);
        // A refused text stays in the field, so without this the next case would add to it, as
        // with 300 typed after 1.
        f->clear();
        h_->run(std::string("type ") + c.typed + "\n");
        ASSERT_TRUE(h_->tapText("OK"));
        h_->wait(1900);
        EXPECT_EQ(h_->showsText(h_->app().tr("Intensity of exercise?")), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(h_->showsText(minutesPrompt));
            ASSERT_NE(field(), nullptr);
            EXPECT_EQ(field()->text(), c.typed);  // the field keeps its text
        }
    }
    h_->wait(500);
    h_->shot(fgtest::shotPath("entry intensity"));
    // 2 is the smallest accepted, in a fresh entry.
    h_.reset();
    start();
    go("enterNewExercise");
    h_->run("type Row\n");
    ASSERT_TRUE(h_->tapText("OK"));
    h_->wait(2100);
    h_->run("type 2\n");
    ASSERT_TRUE(h_->tapText("OK"));
    h_->wait(1900);
    EXPECT_TRUE(h_->showsText(h_->app().tr("Intensity of exercise?")));
}

TEST_F(ExerciseTest, AnEmptyNameIsIgnoredAndANameWithBlanksIsTakenWhole) {
    start();
    go("enterNewExercise");
    h_->wait(500);
    h_->shot(fgtest::shotPath("entry name"));
    ASSERT_TRUE(h_->tapText("OK"));
    // Longer than the 2100 an accepted name is given to reach the minutes, so a missing minutes
    // prompt means that the step did not start, not that it is late.
    h_->wait(2500);
    EXPECT_TRUE(h_->showsText(h_->app().tr("Enter the name of the exercise")));
    EXPECT_FALSE(h_->showsText(h_->app().tr("Minutes of")));
    h_->run("type Swim in the lake\n");
    ASSERT_TRUE(h_->tapText("OK"));
    h_->wait(2100);
    EXPECT_TRUE(h_->showsText(h_->app().tr("Minutes of") + "Swim in the lake?"));
    EXPECT_FALSE(h_->showsText(h_->app().tr("Enter the name of the exercise")));
}

// A second tap on a step's button, or on the last one, does not run its step again.
TEST_F(ExerciseTest, EachStepsButtonActsOnce) {
    start();
    go("enterNewExercise");
    h_->run("type Judo\n");
    ASSERT_TRUE(h_->tapText("OK"));
    // Short enough for the second tap to fall within the change of steps. Together with the 2000
    // below it makes the 2100 that enterUpToShare waits after a single tap; the later pairs split
    // 1900 and 2600 in the same way.
    h_->wait(100);
    ASSERT_TRUE(h_->tapText("OK"));  // still on screen, no longer listening
    h_->wait(2000);
    h_->run("type 40\n");
    ASSERT_TRUE(h_->tapText("OK"));
    h_->wait(100);
    ASSERT_TRUE(h_->tapText("OK"));
    h_->wait(1800);
    // One minutes step ran, so one set of intensity buttons is there.
    EXPECT_EQ(sceneTexts(h_->app().tr("High intensity")), 1);
    ASSERT_TRUE(h_->tapText(h_->app().tr("High intensity")));
    h_->wait(100);
    ASSERT_TRUE(h_->tapText(h_->app().tr("Low intensity")));  // too late: high stays
    h_->wait(2500);
    // sceneTexts counts only texts that match whole, so a longer text containing the name does not
    // count, and a second band would give 2.
    EXPECT_EQ(sceneTexts("Judo"), 1);  // one name band
    EXPECT_EQ(sceneTexts(h_->app().tr("Let's go")), 1);
    // 40 minutes is not in the table, so the expected value comes from the formula itself, at the
    // 70 kg that start() sets by default. With the default budget of 100 the percentage is the
    // same number.
    const int expected = fg::exerciseFgs(70.0, 40, fg::Intensity::high);
    EXPECT_TRUE(h_->showsText(std::to_string(expected) + "%"));
    ASSERT_TRUE(h_->tapText(h_->app().tr("Let's go")));
    h_->wait(100);
    ASSERT_TRUE(h_->tapText(h_->app().tr("Let's go")));
    h_->wait(1600);
    EXPECT_EQ(h_->scene(), "iEnterNewExercise");
    EXPECT_DOUBLE_EQ(h_->app().settings.number("exerciseMin", -1), 40);
}

TEST_F(ExerciseTest, TheEntryHidesTheChromeAndGivesTheTagBackWhenLeft) {
    start();
    go("enterNewExercise");
    fg::App& app = h_->app();
    EXPECT_FALSE(app.chrome.tabBar->isVisible());
    EXPECT_FALSE(app.sceneState.backButton->isVisible());
    EXPECT_FALSE(app.chrome.tag->isVisible());
    EXPECT_EQ(app.chrome.titleText->text(), "Calcular FGS");
    EXPECT_TRUE(h_->showsText(app.tr("Calculate FGS")));
    // Opening the picker is what leaves the entry here; the tag is the one hidden part checked for
    // its return.
    go("iEnterNewExercise");
    EXPECT_TRUE(app.chrome.tag->isVisible());
}

}  // namespace
