/*
 * Checks the five list screens, breakfast, lunch, dinner, snack and exercise, in the app that
 * HomeFixture starts. Each is reached by its period's name plus "View", and tests wait 700 ms
 * after a change of scene before looking. The tests cover the heading, the percentage ribbon, the
 * New button, the hints and the state a list resets on entry. Targets of the New button are
 * VisitScenes, so visits_ tells where the app went and with which parameters.
 */
#include "HomeFixture.h"
#include "app/ui/Routes.h"

namespace fs = std::filesystem;

namespace {
constexpr int64_t kNow = 1772443800;  // 2026-03-02 09:30 UTC
const char* const kPeriods[] = {"breakfast", "lunch", "dinner", "snack", "exercise"};
}  // namespace

class MealLists : public fgtest::HomeFixture {};

// The wording and the indent depend on both language and period: lunch uses the FEM text with 9
// blanks in English and Spanish, but the plain text with 12 in French. The blanks are counted
// spaces in front of the period's name, so changing a translation may call for a new count.
TEST_F(MealLists, HeadingsPutThePeriodOnTheSecondLineAfterTheirLanguagesBlanks) {
    struct Case {
        const char* language;
        const char* period;
        const char* key;
        int blanks;
    };
    const Case cases[] = {
        {"en", "breakfast", "Enter a new", 7}, {"fr", "breakfast", "Enter a new", 7},
        {"en", "lunch", "Enter a new FEM", 9}, {"es", "lunch", "Enter a new FEM", 9},
        {"fr", "lunch", "Enter a new", 12},    {"de", "dinner", "Enter a new FEM", 12},
        {"fr", "dinner", "Enter a new", 12},   {"it", "snack", "Enter a new", 12},
        {"fr", "snack", "Enter a new", 7},     {"pt", "exercise", "Enter a new", 9},
        {"fr", "exercise", "Enter a new", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.period);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start(kNow, 40, c.language);
        // The heading follows the stored language, so a start that did not store it would make the
        // comparison below meaningless.
        ASSERT_EQ(app().settingsBox.getString("userDefinedLanguage", ""), c.language);
        app().gotoScene(std::string(c.period) + "View");
        h().wait(700);
        const fg::Translations& t = app().translations;
        const std::string expected = t.get(c.key, c.language) + "\n" +
                                     std::string(static_cast<size_t>(c.blanks), ' ') +
                                     t.get(c.period, c.language);
        // The heading is found by its line break, then compared whole, so a wrong number of blanks
        // fails.
        EXPECT_EQ(textWith("\n"), expected);
        h_.reset();
    }
}

TEST_F(MealLists, TheRibbonShowsThePeriodsShareAndTheSameFigureLeftAsHome) {
    start(kNow);
    addEntry("breakfast", "toast", 5, kNow);
    addEntry("lunch", "soup", 10, kNow);
    addEntry("exercise", "run", 2, kNow);
    revisit("homeView");
    const std::string home = textWith("%");
    EXPECT_EQ(home, "68%");  // 100 - (5 + 10 - 2) x 100 / 40 = 67.5, to the even 68
    struct Case {
        const char* period;
        const char* own;
    };
    // Shares of 40: breakfast 5 is 12.5 (to 12), lunch 10 is 25, nothing at dinner and snack,
    // exercise 2 is +5.
    const Case cases[] = {
        {"breakfast", "12%"}, {"lunch", "25%"}, {"dinner", "0%"}, {"snack", "0%"}, {"exercise", "+5%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        app().gotoScene(std::string(c.period) + "View");
        h().wait(700);
        EXPECT_EQ(h().scene(), std::string(c.period) + "View");
        EXPECT_TRUE(h().showsText(app().tr("FGS left today")));
        // Looks for home's own text instead of a figure worked out again, so a list that rounds
        // differently from home fails here. The search accepts a part of a text, hence the full
        // comparison after it.
        const eng::Text* left = h().script().findText(home);
        ASSERT_NE(left, nullptr) << "the list's left value differs from home's " << home;
        EXPECT_EQ(left->text(), home);
        EXPECT_NE(h().script().findText(c.own), nullptr);
        app().gotoScene("homeView");
        h().wait(700);
    }
}

TEST_F(MealLists, NewRecordsTheMealForTheFoodScreenButNotForTheExerciseEntry) {
    start(kNow);
    for (const char* period : kPeriods) {
        SCOPED_TRACE(period);
        // A marker that no screen writes, which shows whether New stored the meal. Food lists
        // replace it with their period; the exercise list must leave it alone.
        app().sceneState.lastMealTime = "unchanged";
        app().gotoScene(std::string(period) + "View");
        h().wait(700);
        EXPECT_TRUE(h().showsText(app().tr("New")));
        tapNew();
        h().wait(700);
        const bool exercise = std::string(period) == "exercise";
        ASSERT_FALSE(visits_.list.empty());
        EXPECT_EQ(visits_.list.back().first, exercise ? "enterNewExercise" : "enterNewFood");
        EXPECT_EQ(*app().sceneState.lastMealTime, exercise ? "unchanged" : period);
        if (exercise) {
            // The exercise screen gets its target through the scene parameters instead of
            // lastMealTime.
            const eng::SceneParams& p = visits_.list.back().second;
            const auto* entry = p.get<fg::EnterNewExerciseParams>();
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->var2, "iEnterNewExercise");
            EXPECT_EQ(entry->var3, "exercise");
        }
        app().gotoScene("homeView");
        h().wait(700);
    }
}

// Until bocataStarter is set, breakfast shows the first-timer bubble on each visit and never the
// swipe hint. Lunch shows the swipe hint by chance, and the other three lists show neither.
TEST_F(MealLists, OnlyBreakfastAndLunchGiveHintsAndTheFirstTimerBubbleWinsAtBreakfast) {
    start(kNow);
    const std::string firstTimer = app().tr("First timer breakfast");
    const std::string swipe = app().tr("Swipe left to eliminate");
    // Over many visits the chances show the swipe hint sometimes; never where none is due.
    std::map<std::string, int> swipes, firsts;
    for (int visit = 0; visit < 40; ++visit)
        for (const char* period : kPeriods) {
            app().gotoScene(std::string(period) + "View");
            h().wait(700);
            swipes[period] += h().showsText(swipe);
            firsts[period] += h().showsText(firstTimer);
            app().gotoScene("homeView");
            h().wait(700);
        }
    EXPECT_EQ(firsts["breakfast"], 40);
    EXPECT_EQ(swipes["breakfast"], 0);
    EXPECT_GT(swipes["lunch"], 0);
    // Both bounds matter: more than 0 shows the hint can appear, and fewer than 40 shows it is not
    // on every visit.
    EXPECT_LT(swipes["lunch"], 40);
    for (const char* none : {"dinner", "snack", "exercise"}) {
        EXPECT_EQ(swipes[none], 0) << none;
        EXPECT_EQ(firsts[none], 0) << none;
    }
    EXPECT_EQ(firsts["lunch"], 0);
    // With the flag set the bubble is gone for good, and breakfast falls back to the chance-based
    // swipe hint as lunch does.
    app().settingsBox.set("bocataStarter", true);
    int breakfastSwipes = 0;
    for (int visit = 0; visit < 40; ++visit) {
        // Goes by way of lunchView, as breakfast is already the current scene from the second
        // round on.
        revisit("breakfastView");
        breakfastSwipes += h().showsText(swipe);
        EXPECT_FALSE(h().showsText(firstTimer));
    }
    EXPECT_GT(breakfastSwipes, 0);
    EXPECT_LT(breakfastSwipes, 40);
}

TEST_F(MealLists, EnteringAListEndsTheDiarysMemoryOfATrip) {
    start(kNow);
    app().sceneState.usedTimeMachine = true;
    app().gotoScene("snackView");
    h().wait(700);
    // The value must be present and false; an empty optional would fail the comparison.
    EXPECT_EQ(app().sceneState.usedTimeMachine, std::optional<bool>(false));
    EXPECT_TRUE(app().sceneState.backButton->isVisible());
}
