/*
 * Covers the two screens that finish logging a food: the icon picker for a newly typed food and
 * the quantity stepper for a known one. Each test starts the app, opens a screen with its
 * parameters, acts by touch, and then reads the diary table, the recent list and, for the picker,
 * the user's own foods. The two screens differ in ways the tests pin down: the picker follows a
 * trip to another day and lets recent items repeat, while the stepper dates entries now and moves
 * a repeated item to the front.
 */
#include "NewFoodFixture.h"

#include "app/core/MealPeriod.h"
#include "app/logging/BEnterNewFood.h"
#include "app/logging/EnterFoodQuantity.h"
#include "engine/display/Image.h"

#include <cmath>

using fgtest::NewFoodTest;

namespace {

// Packs the picker's input in the order name, quantity, unit, FGS. The first three make up the
// diary label, so "Soup", 2 and "po" become "Soup 2 po".
eng::SceneParams pickerParams(const std::string& name, double quantity, const std::string& unit, double fgs) {
    return eng::SceneParams::of(
        fg::BEnterNewFoodParams{.var1 = name, .var2 = quantity, .var3 = unit, .var4 = fgs});
}

// Builds a known food for the stepper. `fgs` is the value of `quantity` units of `measure`, so
// "gr", "100", 4 means 4 per 100 gr. The quantity is text, as the record holds it.
fg::FoodRecord food(const std::string& name, const std::string& measure, const std::string& quantity,
                    double fgs) {
    fg::FoodRecord r;
    r.name = name;
    r.nMeasure = 1;
    r.measure = measure;
    r.quantity = quantity;
    r.FGS = fgs;
    r.image = "assets/icons/food/plate.png";
    return r;
}

}  // namespace

class IconPicker : public NewFoodTest {
  protected:
    // The picker's unpressed icon image centred at (x, y).
    eng::Node* iconAt(double x, double y) {
        // Looks only at the view's direct children and allows a difference of under 1 in each
        // direction, since positions are computed from fractions of the screen. The touch listener
        // requirement leaves out plain pictures at the same place; null means no such icon.
        eng::Group& v = h().engine().scenes().currentScene()->view();
        for (size_t i = 0; i < v.numChildren(); ++i) {
            auto* img = dynamic_cast<eng::Image*>(&v.child(i));
            if (img && img->isVisible() && img->touchListener() && std::abs(img->x() - x) < 1 &&
                std::abs(img->y() - y) < 1)
                return img;
        }
        return nullptr;
    }
    void openPicker(const std::string& name = "Soup", double quantity = 2, const std::string& unit = "po",
                    double fgs = 2.5) {
        app().gotoScene("bEnterNewFood", eng::SceneEffect::none, 0, pickerParams(name, quantity, unit, fgs));
        h().wait(100);
    }
};

// The 24 icons fill 4 columns and 6 rows, so icon 19 sits in column 3 of row 4, counting from 0.
// Every round expects exactly one entry, which also relies on startApp() leaving none from the
// round before.
TEST_F(IconPicker, EveryIconLogsItsOwnPictureAndTheFoodOnce) {
    for (size_t i = 0; i < 24; ++i) {
        SCOPED_TRACE(fg::BEnterNewFood::kIcons[i]);
        startApp("en", 26, "dinner");
        openPicker();
        // Two taps within one frame, before the screen can change: the food is logged once.
        const double x = 320 * kColumns[i % 4], y = 480 * kRows[i / 4];
        // Found once before the taps, so that both go to the same button's listener.
        eng::Node* button = iconAt(x, y);
        ASSERT_NE(button, nullptr);
        // The engine holds scene changes while it dispatches one frame's input, as here.
        h().engine().scenes().hold();
        // The listener is called directly with a press and a release per tap. With the scene
        // change held, the second tap still reaches the picker, and only the picker's own guard
        // can stop a second entry.
        for (int tap = 0; tap < 2; ++tap)
            for (eng::TouchPhase phase : {eng::TouchPhase::began, eng::TouchPhase::ended})
                button->touchListener()({phase, x, y, x, y, 0, button->handle()});
        // The change of screen asked for by the first tap goes ahead only from here.
        h().engine().scenes().release();
        h().wait(600);
        const auto entries = today("dinner");
        ASSERT_EQ(entries.size(), 1u);
        const std::string icon = std::string("assets/icons/food/") + fg::BEnterNewFood::kIcons[i] + ".png";
        EXPECT_EQ(entries[0].image, icon);
        EXPECT_EQ(entries[0].name, "Soup 2 po");
        EXPECT_DOUBLE_EQ(entries[0].FGS, 2.5);
        EXPECT_EQ(recent("dinner").size(), 1u);
        EXPECT_EQ(ownFoods().size(), 1u);
        EXPECT_EQ(h().scene(), "diaryView");  // the after-entry sequence ends on the diary
    }
}

TEST_F(IconPicker, AReleaseOutsideTheBoxRestoresTheIconAndLogsNothing) {
    startApp();
    openPicker();
    // Press the first icon, move off to the left of its box and let go.
    const double x = 320 * 0.17, y = 480 * 0.25;
    // The press lands on the first icon at about (54, 120), and the release at x = 10 is outside
    // its box on the same row.
    EXPECT_EQ(h().run("drag " + std::to_string(x) + " " + std::to_string(y) + " 10 " + std::to_string(y) +
                      " 200\n"),
              "");
    h().wait(600);
    EXPECT_EQ(h().scene(), "bEnterNewFood");
    EXPECT_TRUE(today("lunch").empty());
    EXPECT_TRUE(recent("lunch").empty());
}

TEST_F(IconPicker, TheRecentItemComesFirstAndTheOwnFoodKeepsMeasureQuantityAndFgs) {
    startApp();
    // Puts an older item in the list beforehand, so that the order of the two can be told from the
    // result.
    fg::addToFront(*fg::recentList(app().foodBox, "lunch"),
                   {"Older 1 po", 1, "assets/icons/food/cup.png", 5});
    openPicker("Tea", 250, "ml", 1.5);
    pickIcon(19);  // cup
    const auto items = recent("lunch");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].label, "Tea 250 ml");
    EXPECT_DOUBLE_EQ(items[0].FGS, 1.5);
    EXPECT_EQ(items[0].icon, "assets/icons/food/cup.png");
    EXPECT_EQ(items[0].created, fgtest::kNewFoodNow);
    EXPECT_EQ(items[1].label, "Older 1 po");
    const auto own = ownFoods();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].name, "Tea");
    EXPECT_EQ(own[0].foodType, "My foods");
    EXPECT_EQ(own[0].nMeasure, 1);
    EXPECT_EQ(own[0].measure, "ml");
    // The number 250 is stored as text without decimals, the same form the label uses.
    EXPECT_EQ(own[0].quantity, "250");
    EXPECT_DOUBLE_EQ(own[0].FGS, 1.5);
    EXPECT_EQ(own[0].image, "assets/icons/food/cup.png");
}

// The picker does not look for an equal food: the diary, the recent list and the own foods each
// gain a second copy. Compare the stepper, which keeps one recent item per label.
TEST_F(IconPicker, TheSameFoodTwiceGivesTwoOfEverything) {
    startApp();
    for (int i = 0; i < 2; ++i) {
        openPicker("Tea", 250, "ml", 1.5);
        pickIcon(19);
        app().gotoScene("enterNewFood");
        h().wait(600);
    }
    EXPECT_EQ(today("lunch").size(), 2u);
    const auto items = recent("lunch");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].label, items[1].label);
    EXPECT_EQ(ownFoods().size(), 2u);
}

TEST_F(IconPicker, DuringATripToAnotherDayTheEntryIsDatedThereAndTheTripEnds) {
    startApp();
    const int64_t dayBefore = fgtest::kNewFoodNow - 86400;
    app().sceneState.timeTravelActive = true;
    app().sceneState.timeTravelDate = dayBefore;
    openPicker();
    pickIcon(0);
    // The entry belongs to the day travelled to, so today's table stays empty and the row has to
    // be read with that day's date.
    EXPECT_TRUE(today("lunch").empty());
    const auto entries = fg::dbFunctions::dailyTable("lunch", dayBefore, *app().db);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].introDate, dayBefore);
    // Logging switches the trip off, so the next entry is dated today again. The recent list and
    // own foods are still filled as usual.
    EXPECT_FALSE(app().sceneState.timeTravelActive.value());
    EXPECT_EQ(recent("lunch").size(), 1u);
    EXPECT_EQ(ownFoods().size(), 1u);
}

TEST_F(IconPicker, AMealThatNamesNoFoodTableLogsNothing) {
    // The meal has to match a food table's name exactly. "exercise" is a real table but takes no
    // food, and text that only begins with a valid name is refused too. The picker then stays
    // open.
    for (const char* meal : {"exercise", "Checking food FGS", "lunch; DROP TABLE lunch", ""}) {
        SCOPED_TRACE(meal);
        startApp("en", 26, meal);
        openPicker();
        pickIcon(0);
        EXPECT_EQ(h().scene(), "bEnterNewFood");
        for (std::string_view table : {"breakfast", "lunch", "dinner", "snack", "exercise"})
            EXPECT_TRUE(today(std::string(table)).empty()) << table;
        EXPECT_TRUE(ownFoods().empty());
    }
}

TEST_F(IconPicker, ALongNameStaysOnTheTitlePlate) {
    startApp();
    openPicker("Grandmother's slow-cooked vegetable and lentil stew with extra cheese", 300, "gr", 4);
    const std::string title = app().tr("Select an icon for ") + "Grandmother's";
    const eng::Text* t = h().script().findText(title);
    ASSERT_NE(t, nullptr);
    // The name needs several lines at full length, so the height is what shows whether the title
    // still fits the plate.
    EXPECT_LE(t->contentBounds().height, 55);
    look("picker-long-name");
}

class Stepper : public NewFoodTest {
  protected:
    // The second parameter is the scene to go to after saving, and the third is the meal whose
    // table receives the entry.
    void openStepper(const fg::FoodRecord& record, const std::string& meal = "snack") {
        app().gotoScene(fg::kEnterFoodQuantity, eng::SceneEffect::none, 0,
                        {.var1 = record, .var2 = "enterNewFood", .var3 = meal});
        h().wait(100);
    }
    // Taps the up button at x = 283 or the down button at x = 237, with a short wait after each
    // tap so that the steps are handled one by one.
    void press(bool up, int times) {
        for (int i = 0; i < times; ++i) {
            h().tap(up ? 283 : 237, 290);
            h().wait(20);
        }
    }
    void save() {
        h().tapText(app().tr("Save FGS"));
        h().wait(600);
    }
};

// gr and ml start at 0 and move by 10; po starts at 1, its lowest value, and moves by 0.5, so 99
// steps up give 1 + 49.5 = 50.5. The FGS is quantity x fgs / reference, rounded to the nearest
// half: 990 x 4 / 100 = 39.6 gives 39.5. A quantity of 0 can still be saved, with 0 FGS.
TEST_F(Stepper, StepsMoveTheQuantityAndTheFgsWithinTheirRange) {
    struct Case {
        const char* measure;
        const char* reference;
        double fgs;
        int ups, downs;
        const char* label;
        double eaten;
    } cases[] = {
        {"gr", "100", 4, 0, 0, "Rice 0 gr", 0},
        {"gr", "100", 4, 3, 0, "Rice 30 gr", 1},        // 1.2 to the half point
        {"ml", "200", 3, 5, 2, "Rice 30 ml", 0.5},      // 0.45
        {"gr", "100", 4, 120, 0, "Rice 990 gr", 39.5},  // held at the top
        {"po", "1", 2, 0, 3, "Rice 1 po", 2},           // held at the bottom
        {"po", "1", 2, 99, 0, "Rice 50.5 po", 101},
        {"po", "2", 3, 1, 0, "Rice 1.5 po", 2.5},  // 2.25 goes up
        {"gr", "0", 4, 2, 0, "Rice 20 gr", 80},    // a reference of 0 counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        startApp();
        openStepper(food("Rice", c.measure, c.reference, c.fgs));
        // All steps up come before the steps down, so 5 up and 2 down in ml reach 50 and end at
        // 30.
        press(true, c.ups);
        press(false, c.downs);
        save();
        const auto entries = today("snack");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, c.label);
        EXPECT_DOUBLE_EQ(entries[0].FGS, c.eaten);
        EXPECT_EQ(entries[0].image, "assets/icons/food/plate.png");
        EXPECT_EQ(h().scene(), "enterNewFood");
    }
}

TEST_F(Stepper, TheStripsShowTheQuantityAndTheFgsEaten) {
    startApp();
    openStepper(food("Rice", "gr", "100", 4));
    press(true, 3);
    // 30 gr at 4 per 100 gr is 1.2, shown as the rounded 1 that would also be saved.
    EXPECT_TRUE(h().showsText("30 gr" + app().tr("Of") + "Rice: 1" + app().tr("FGS.")));
    look("stepper-en");
}

TEST_F(Stepper, SavingTheSameQuantityAgainMovesItsRecentItemToTheFront) {
    startApp();
    // Two rounds of Rice and Beans leave Beans in front, so the last Rice has to move up past it.
    for (int i = 0; i < 2; ++i) {
        openStepper(food("Rice", "gr", "100", 4));
        press(true, 3);
        save();
        openStepper(food("Beans", "gr", "100", 2));
        press(true, 1);
        save();
    }
    openStepper(food("Rice", "gr", "100", 4));
    press(true, 3);
    save();
    const auto items = recent("snack");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].label, "Rice 30 gr");
    EXPECT_EQ(items[1].label, "Beans 10 gr");
    // Only the recent list merges equal labels; the diary keeps all 2 x 2 + 1 = 5 entries.
    EXPECT_EQ(today("snack").size(), 5u);
}

TEST_F(Stepper, ItLogsOnceAndIsDatedNowEvenDuringATrip) {
    startApp();
    app().sceneState.timeTravelActive = true;
    app().sceneState.timeTravelDate = fgtest::kNewFoodNow - 3 * 86400;
    openStepper(food("Rice", "gr", "100", 4));
    press(true, 1);
    h().tapText(app().tr("Save FGS"));
    // Comes without a wait for the screen to change, so a second save is attempted right after the
    // first.
    h().tapText(app().tr("Save FGS"));
    h().wait(600);
    const auto entries = today("snack");
    ASSERT_EQ(entries.size(), 1u);
    // Unlike the picker, the stepper ignores the travel date, three days back here, and uses the
    // clock.
    EXPECT_EQ(entries[0].introDate, fgtest::kNewFoodNow);
    EXPECT_EQ(recent("snack").size(), 1u);
}

TEST_F(Stepper, AMealOutsideTheFoodMealsCannotBeSaved) {
    // "Snack" differs from a valid meal only in its capital, so the match is case-sensitive. A
    // refused save leaves the stepper open and all five tables empty.
    for (const char* meal : {"exercise", "snack; DROP TABLE snack", "Snack"}) {
        SCOPED_TRACE(meal);
        startApp();
        openStepper(food("Rice", "gr", "100", 4), meal);
        press(true, 2);
        save();
        EXPECT_EQ(h().scene(), "enterFoodQuantity");
        for (std::string_view table : {"breakfast", "lunch", "dinner", "snack", "exercise"})
            EXPECT_TRUE(today(std::string(table)).empty()) << table;
    }
}
