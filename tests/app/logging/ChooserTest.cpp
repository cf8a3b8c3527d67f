/*
 * Plays the food chooser from the category tiles to the summary and checks what the taps leave
 * behind: the rows of a meal, its recent labels, the own foods, and the dish held in sceneState. A
 * Pass holds the choices for one food and pass() plays them up to the summary; from there
 * oneMore() starts the next food, thatsAll() finishes the dish, and back() drops it. A step()
 * usually stands between a tap and the look at the scene it leads to, and it is left out where a
 * second tap must come too early. Tests that start the app more than once take down h_ and its
 * folder after each round, so that no round sees the rows of another.
 */
#include "../support/PngPixels.h"
#include "ChooserFixture.h"

#include "app/logging/ChooserLists.h"
#include "app/logging/V1Elements.h"
#include "app/logging/V3ConcreteFood.h"
#include "app/logging/V5ChooseQuantity.h"
#include "app/store/DbFunctions.h"

using fgtest::Pass;

namespace {
// Category tiles, in button order.
constexpr int kMeat = 0, kPastaTile = 2, kFruit = 6, kOwnFoods = 11;
// At 4 per 100 g this is 1.2, which alone would round to 1, so two of them show whether a dish is
// rounded once or food by food.
const Pass kHearts30{kMeat, "Chicken", "Chicken hearts", "Raw", "30", 1};
}  // namespace

// Adds to the fixture the scene now on screen and a short way to put an own food straight into the
// table.
class Chooser : public fgtest::ChooserFixture {
  protected:
    // Returned as the base type. The tests narrow it with static_cast, which checks nothing, so
    // the expected scene must already be the current one.
    eng::Scene* current() { return h().engine().scenes().currentScene(); }
    // Needs a started app, since the table, the type and the measure all depend on its language.
    // The type is the translated "Entered by the user". ASSERT_TRUE leaves this helper only, not
    // the calling test.
    void addOwnFood(const std::string& name, double fgs = 3) {
        ASSERT_TRUE(fg::dbFunctions::insertFood(
            app().settings.text("foodTableName"), name, app().tr("Entered by the user"),
            "assets/icons/food/plate.png", 1, app().tr("se"), "1", fgs, *app().db));
    }
};

// The dish through the screens: one rounding at the end, the cooking factor of the current
// language's label, the label and whether an own food is kept.
TEST_F(Chooser, ADishIsLoggedWithItsTotalLabelAndOwnFood) {
    // The passes are played in order as one dish. ownFood tells whether finishing it adds a row to
    // the own foods: true for the dish of two, false for the single foods.
    struct Case {
        const char* language;
        std::vector<Pass> passes;
        double total;
        const char* label;
        bool ownFood;
    };
    const Case cases[] = {
        // 2 x 30 g of 4 per 100 g: 1.2 + 1.2 = 2.4 rounds to 2.5 (each rounded alone would give 2).
        {"en", {kHearts30, kHearts30}, 2.5, "Chicken hearts+Chicken hearts 1 serving", true},
        // 150 g fried: 150 x 4 / 100 x 1.6 = 9.6, the nearest half 9.5.
        {"en",
         {{kMeat, "Chicken", "Chicken hearts", "Fried", "150", 1}},
         9.5,
         "Chicken Chicken hearts Fried 150 gr",
         false},
        // The Spanish label of the same cooking type weighs the same.
        {"es",
         {{kMeat, "Pollo", "Corazones de pollo", "Frito", "150", 1}},
         9.5,
         "Pollo Corazones de pollo Frito 150 gr",
         false},
        // Without a cooking factor the same quantity is 6.
        {"es",
         {{kMeat, "Pollo", "Corazones de pollo", "Crudo", "150", 1}},
         6,
         "Pollo Corazones de pollo Crudo 150 gr",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        startChooser(c.language);
        // Counted beforehand, so that the check below measures what this dish added and not what
        // the table held at the start.
        const size_t ownBefore = ownFoods().size();
        for (size_t i = 0; i < c.passes.size(); ++i) {
            // A pass ends on the summary, so each further food first has to go back to the
            // categories.
            if (i > 0) oneMore();
            ASSERT_TRUE(pass(c.passes[i]));
        }
        shot(std::string("summary_") + c.language + "_" + std::to_string(c.passes.size()));
        thatsAll();
        step();
        const auto lunch = rows("lunch");
        // An assertion rather than an expectation, because the lines below index the first row.
        ASSERT_EQ(lunch.size(), 1u);
        EXPECT_EQ(lunch[0].name, c.label);
        EXPECT_DOUBLE_EQ(lunch[0].FGS, c.total);
        EXPECT_EQ(lunch[0].image, "assets/icons/food/meat.png");
        EXPECT_EQ(recentLabels("lunch"), std::vector<std::string>{c.label});
        const auto own = ownFoods();
        ASSERT_EQ(own.size(), ownBefore + (c.ownFood ? 1 : 0));
        if (c.ownFood) {
            // The own food keeps the bare name, while the "1 serving" of the label goes to its
            // quantity and measure columns. "Chicken hearts" is exactly 14 bytes, the cut for two
            // foods, so neither name is shortened.
            EXPECT_EQ(own.back().name, "Chicken hearts+Chicken hearts");
            EXPECT_DOUBLE_EQ(own.back().FGS, c.total);
            EXPECT_EQ(own.back().measure, app().tr("se"));
            EXPECT_EQ(own.back().quantity, "1");
        }
        // Logging takes the dish out of the state altogether, so that the next one cannot start
        // with these foods.
        EXPECT_FALSE(app().sceneState.selectedFoods.has_value());
        EXPECT_EQ(app().sceneState.textoTotal.value_or(""), "");
        EXPECT_EQ(h().scene(), "diaryView");
        // The harness works inside dir_, so it goes first and the folder after it.
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

// One-food names leave some subcategories out; dish names cut each food name by the number of
// foods, and several foods log as "1" and the word for a serving.
TEST_F(Chooser, NamesAndLabelsOfOneFoodAndOfDishes) {
    struct Case {
        std::vector<Pass> passes;
        const char* label;
    };
    const Pass apple{kFruit, "Fruit", "Apple", "", "1", 0};
    // Typed with a comma, yet the label below writes the quantity with a point.
    const Pass rice{kPastaTile, "Cereals", "White rice, uncooked", "", "2,5", 0};
    const Case cases[] = {
        // A subcategory left out and no cooking label: two blanks before the quantity.
        {{apple}, "Apple  1 unit"},
        // A subcategory in front of the name.
        {{rice}, "Cereals White rice, uncooked  2.5 serving"},
        // Three foods: each name cut to 9 bytes.
        {{kHearts30, apple, rice}, "Chicken h+Apple+White ric 1 serving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        startChooser();
        for (size_t i = 0; i < c.passes.size(); ++i) {
            if (i > 0) oneMore();
            ASSERT_TRUE(pass(c.passes[i]));
        }
        // Has to be read before thatsAll(), because finishing the dish empties it.
        EXPECT_EQ(dishSize(), c.passes.size());
        thatsAll();
        step();
        const auto lunch = rows("lunch");
        ASSERT_EQ(lunch.size(), 1u);
        EXPECT_EQ(lunch[0].name, c.label);
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}

TEST_F(Chooser, TheDishListsEachElementAndShowsItsShareAndTheDaysChange) {
    startChooser();
    // Gives the day something already used: 10 of 40 leaves 30, the 75 % on the left of the arrow.
    addEntry("lunch", "Soup", 10, kNow - 3600);
    ASSERT_TRUE(pass({kMeat, "Chicken", "Chicken hearts", "Raw", "100", 1}));
    // 4 of 40 is 10 %; 10 used leaves 75 %, and 65 % after the dish.
    EXPECT_TRUE(h().showsText("Total 10%  Left: 75% -> 65%"));
    // The text holds one line per food, each closed by a newline, in the order the foods were
    // added.
    EXPECT_EQ(app().sceneState.textoTotal.value_or(""), "Chicken Chicken hearts Raw 100 gr\n");
    EXPECT_TRUE(h().showsText("Chicken Chicken hearts Raw 100 gr"));
}

// The two ways back differ: leaving the food list gives up only the food being chosen, leaving the
// summary gives up the whole dish.
TEST_F(Chooser, BackFromTheFoodListKeepsTheDishAndBackFromTheSummaryEmptiesIt) {
    startChooser();
    ASSERT_TRUE(pass(kHearts30));
    oneMore();
    h().tap(kColumns[0], kRows[0]);
    step();
    ASSERT_TRUE(h().tapText("Chicken"));
    step();
    ASSERT_EQ(h().scene(), "v3ConcreteFood");
    back();
    EXPECT_EQ(h().scene(), "v1Elements");
    EXPECT_EQ(dishSize(), 1u);
    // The pass after the detour must join the food kept from before, which makes two foods and two
    // lines of text.
    ASSERT_TRUE(pass(kHearts30));
    EXPECT_EQ(dishSize(), 2u);
    EXPECT_EQ(app().sceneState.textoTotal.value_or(""),
              "Chicken Chicken hearts Raw 30 gr\nChicken Chicken hearts Raw 30 gr\n");
    back();
    EXPECT_EQ(h().scene(), "v1Elements");
    EXPECT_EQ(dishSize(), 0u);
    // The fallback "x" tells an empty text from a missing one: going back must leave an empty
    // string in place.
    EXPECT_EQ(app().sceneState.textoTotal.value_or("x"), "");
    // A new dish starts from nothing.
    ASSERT_TRUE(pass(kHearts30));
    EXPECT_EQ(dishSize(), 1u);
    // No dish was finished in this test, so nothing may have reached the diary.
    EXPECT_TRUE(rows("lunch").empty());
}

TEST_F(Chooser, CheckOnlyModeShowsTheFiguresAndStoresNothing) {
    startChooser("en", "", /*checkOnly=*/true);
    EXPECT_TRUE(h().showsText(app().tr("Checking food FGS")));
    ASSERT_TRUE(pass({kMeat, "Chicken", "Chicken hearts", "Raw", "100", 1}));
    thatsAll();
    step();
    // The summary is still up after the first press, so the button is pressed once more to show
    // that repeating it stores nothing either.
    thatsAll();
    step();
    EXPECT_EQ(h().scene(), "v6Summary");
    // Looks at the other entry types as well as lunch, so that an entry stored under a wrong type
    // would also show.
    for (const char* t : {"breakfast", "lunch", "dinner", "snack", "exercise"}) {
        EXPECT_TRUE(rows(t).empty()) << t;
        EXPECT_TRUE(recentLabels(t).empty()) << t;
    }
    EXPECT_TRUE(ownFoods().empty());
    // Unlike a logged dish, the one merely checked stays in the state.
    EXPECT_EQ(dishSize(), 1u);
    // The day has no entries here, so the 4 of 40 takes the figure from 100 % to 90 %.
    EXPECT_TRUE(h().showsText("Total 10%  Left: 100% -> 90%"));
}

TEST_F(Chooser, ThatsAllActsOnceAndARepeatedLabelAddsNoSecondRecentItem) {
    startChooser();
    ASSERT_TRUE(pass(kHearts30));
    thatsAll();
    // Comes without a step() after the first press, so the summary is still there to receive it.
    // Acting on both taps would give two rows.
    h().tap(237, 395);  // a second tap before the scene has gone
    step();
    EXPECT_EQ(rows("lunch").size(), 1u);
    app().gotoScene("v1Elements");
    step();
    ASSERT_TRUE(pass(kHearts30));
    thatsAll();
    step();
    // The diary counts both meals, while the recent list holds the label they share just once.
    EXPECT_EQ(rows("lunch").size(), 2u);
    EXPECT_EQ(recentLabels("lunch").size(), 1u);
}

TEST_F(Chooser, ADishOfTheSameNameAsAnOwnFoodAddsNoSecondOne) {
    startChooser();
    // The own food put in first has an FGS of 3 and the dish comes to 2.5, so equal names are
    // enough to keep a second row out even when the values differ.
    addOwnFood("Chicken hearts+Chicken hearts");
    ASSERT_TRUE(pass(kHearts30));
    oneMore();
    ASSERT_TRUE(pass(kHearts30));
    thatsAll();
    step();
    EXPECT_EQ(rows("lunch").size(), 1u);
    EXPECT_EQ(ownFoods().size(), 1u);
}

TEST_F(Chooser, OnAnotherDayTheEntryIsDatedThenAndTheTripEnds) {
    startChooser();
    const int64_t day = kNow - 3 * 86400;
    // Both fields are set by hand before the pass, because the summary works out its figures for
    // the day travelled to.
    app().sceneState.timeTravelActive = true;
    app().sceneState.timeTravelDate = day;
    addEntry("lunch", "Soup", 20, day);
    ASSERT_TRUE(pass({kMeat, "Chicken", "Chicken hearts", "Raw", "100", 1}));
    // The soup's 20 of 40 leaves 50 %, and the 4 of the dish takes it to 40 %.
    EXPECT_TRUE(h().showsText("Left: 50% -> 40%"));  // that day's entries
    thatsAll();
    step();
    const auto lunch = rows("lunch");
    ASSERT_EQ(lunch.size(), 2u);
    EXPECT_EQ(lunch[1].introDate, day);
    // Compared with an optional holding false, so the flag has to be switched off; a flag that was
    // merely cleared would fail.
    EXPECT_EQ(app().sceneState.timeTravelActive, std::optional<bool>(false));
}

TEST_F(Chooser, OwnFoodsSkipTheSubcategoryAndCanBeDeletedInDeleteMode) {
    startChooser();
    // Two foods of one name and one of another: the single tap on Stew below has to remove both
    // and leave Salad.
    addOwnFood("Stew");
    addOwnFood("Stew");
    addOwnFood("Salad");
    // Tiles are laid out three to a row, so number 11 is in column 11 % 3 = 2 and row 11 / 3 = 3,
    // both counted from 0.
    h().tap(kColumns[kOwnFoods % 3], kRows[kOwnFoods / 3]);
    step();
    ASSERT_EQ(h().scene(), "v3ConcreteFood");
    auto* list = static_cast<fg::V3ConcreteFood*>(current());
    const std::string own = app().tr("Entered by the user");
    // A pull beyond the top switches delete mode on, the next one off.
    for (bool on : {true, false, true}) {
        ASSERT_EQ(h().run("drag 160 200 160 330 300\n"), "");
        h().wait(500);
        EXPECT_EQ(list->deleteMode(), on);
        EXPECT_EQ(h().showsText("PRESS TO DELETE"), on);
    }
    shot("own_foods_delete_mode");
    ASSERT_TRUE(h().tapText("% Stew"));
    step();
    EXPECT_EQ(h().scene(), "homeView");
    const auto left = ownFoods();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, "Salad");
}

// Repeats the drag that switches delete mode on in the own foods, so a different outcome comes
// from the list and not from the gesture.
TEST_F(Chooser, APullInASubcategoryOfTheShippedFoodsDoesNothing) {
    startChooser();
    h().tap(kColumns[0], kRows[0]);
    step();
    ASSERT_TRUE(h().tapText("Chicken"));
    step();
    auto* list = static_cast<fg::V3ConcreteFood*>(current());
    ASSERT_EQ(h().run("drag 160 200 160 330 300\n"), "");
    h().wait(500);
    EXPECT_FALSE(list->deleteMode());
    EXPECT_FALSE(h().showsText("PRESS TO DELETE"));
}

TEST_F(Chooser, TheOwnFoodListScrollsFarEnoughToReachItsLastFood) {
    startChooser();
    const int count = 45;  // 15 rows: far below the list's own height
    for (int i = 1; i <= count; ++i) addOwnFood("Own " + std::to_string(i));
    h().tap(kColumns[kOwnFoods % 3], kRows[kOwnFoods / 3]);
    step();
    auto* list = static_cast<fg::V3ConcreteFood*>(current())->list();
    ASSERT_NE(list, nullptr);
    bool done = false;
    // The lowest content position is the end of the list, and a time of 0 asks for no animation.
    // The callback writes to a local variable, so the wait below must let it run before the test
    // returns.
    list->scrollToPosition(list->minContentY(), 0, [&] { done = true; });
    h().wait(100);
    ASSERT_TRUE(done);
    shot("own_foods_scrolled");
    // Tapping the last food is the real check: it must have come within reach, and the tap must
    // still choose it.
    ASSERT_TRUE(h().tapText("% Own " + std::to_string(count)));
    step();
    EXPECT_EQ(h().scene(), "v5ChooseQuantity");
}

TEST_F(Chooser, TheQuantityStepCyclesMeasuresAndRefusesTwoDecimalsAfterAComma) {
    startChooser();
    h().tap(kColumns[0], kRows[0]);
    step();
    ASSERT_TRUE(h().tapText("Chicken"));
    step();
    ASSERT_TRUE(h().tapText("% Chicken hearts"));
    step();
    ASSERT_TRUE(h().tapText("Raw"));
    step();
    shot("quantity_en");
    // gr (100) and serving (1.0): it opens on the last, then cycles.
    auto* step5 = static_cast<fg::V5ChooseQuantity*>(current());
    // Each round checks first and taps afterwards, so the third tap moves from serving on to gr.
    // That is why the quantity accepted further down is in gr.
    for (const char* shown : {"serving", "gr", "serving"}) {
        EXPECT_EQ(step5->measureShown(), shown);
        h().tap(kMeasureX, kRowY);
    }
    // Two digits after a comma are refused: the step stays, shows its message and keeps its field
    // for another try.
    EXPECT_FALSE(quantity("2,55", 0));
    EXPECT_TRUE(h().showsText(app().tr("Enter only one decimal number")));
    EXPECT_EQ(h().scene(), "v5ChooseQuantity");
    ASSERT_NE(step5->field(), nullptr);
    step5->field()->setText("2,5");
    // Two presses with no step() between them. The second must neither add the food again nor skip
    // a scene.
    h().tap(kOkX, kRowY);
    h().tap(kOkX, kRowY);
    step();
    ASSERT_EQ(h().scene(), "v6Summary");
    ASSERT_EQ(dishSize(), 1u);  // the second OK did nothing
    // A reference into the dish held by the state. The size check above makes front() valid, and
    // nothing here empties the dish while it is in use.
    const fg::SelectedFood& e = app().sceneState.selectedFoods->front();
    EXPECT_DOUBLE_EQ(e.quantityChosen, 2.5);
    EXPECT_EQ(e.measureChosen, "gr");
    // The reference quantity belongs to the chosen measure: gr goes with 100, serving with 1.0.
    EXPECT_DOUBLE_EQ(e.quantityDB, 100);
}

TEST_F(Chooser, TheTapAreaOverTheRibbonSwapsIconsAndNames) {
    startChooser();
    auto* step1 = static_cast<fg::V1Elements*>(current());
    const std::string name = app().tr("FoodBtn1");
    // Three taps end with the names showing, which is the view the picture after the loop is meant
    // to keep.
    for (bool labels : {true, false, true}) {
        h().tap(230, 30);
        // The scene's own state and the text really on screen are checked separately, so one
        // cannot change without the other.
        EXPECT_EQ(step1->labelView(), labels);
        EXPECT_EQ(h().showsText(name), labels);
    }
    shot("categories_labels_" + app().language);
}

// Both drags press at the same point and differ only in where they let go: 105 is outside the
// tile, 95 inside. The second also shows that a refused release leaves the tile working.
TEST_F(Chooser, AReleaseOutsideTheTileStaysOnTheStep) {
    startChooser();
    // The tile at x 60 acts for releases from 20 to 100.
    ASSERT_EQ(h().run("drag 60 130 105 130 200\n"), "");
    step();
    EXPECT_EQ(h().scene(), "v1Elements");
    ASSERT_EQ(h().run("drag 60 130 95 130 200\n"), "");
    step();
    EXPECT_EQ(h().scene(), "v2TypeFood");
}

TEST_F(Chooser, TheFirstVisitShowsTheHintAndKeepsItsFlagAtOnce) {
    startChooser();
    // The fallback is false, so true can only come from a stored value, and it is already there
    // while the hint still shows.
    EXPECT_TRUE(app().settingsBox.getBool("dedoSeleccionar", false));
    EXPECT_TRUE(h().showsText(app().tr("Tap to swap images")));
    shot("categories_hint_" + app().language);
    h().wait(4500);
    EXPECT_FALSE(h().showsText(app().tr("Tap to swap images")));
}

// The quantity hint's tail, found in the drawn picture as the highest point of the bubble's lilac
// outline below the prompt, ends on the measure button (70 x 50 at 150, 200), not on the field
// beside it, in every language and at both screen sizes.
TEST_F(Chooser, TheQuantityHintsTailEndsOnTheMeasureButton) {
    // Built by hand and handed to the scene as a parameter, so the screen opens without a search
    // or the steps before it. Measures and quantities pair up by position: gr with 100, serving
    // with 1.0.
    const fg::FoodRecord rice{.name = "Rice",
                              .nMeasure = 2,
                              .measure = "gr,serving",
                              .quantity = "100,1.0",
                              .foodType = "Rice",
                              .FGS = 4,
                              .image = "assets/icons/food/plate.png"};
    const std::filesystem::path dir = std::filesystem::path(FG_BINARY_DIR) / "shots" / "chooser";
    std::filesystem::create_directories(dir);
    for (const auto& [width, height] : {std::pair{640, 960}, std::pair{1080, 1920}})
        for (const char* language : {"en", "es", "de", "fr", "it", "pt"}) {
            const std::string name = std::string("quantity-hint-") + language + "-" + std::to_string(width);
            SCOPED_TRACE(name);
            // Each language and size gets a folder of its own under dir_, so nothing stored in one
            // round carries over to the next.
            h_ = std::make_unique<fgtest::AppHarness>(dir_ / name, kNow, language, language, width, height);
            h().giveProfile({.budget = 40});
            app().gotoScene(fg::kV5ChooseQuantity, eng::SceneEffect::none, 0, {"Rice", "Rice", "", rice});
            h().wait(300);
            ASSERT_EQ(h().scene(), "v5ChooseQuantity");
            ASSERT_TRUE(h().showsText(app().tr("Tap to choose the kind of quantity.")));
            h().shot(dir / (name + ".png"));
            const fgtest::PngPixels shot = fgtest::PngPixels::read(dir / (name + ".png"));
            ASSERT_EQ(shot.width, width);
            const eng::Letterbox& screen = h().engine().screen();
            // The search starts at content height 160, turned into a pixel row for this screen
            // size, so that the parts of the bubble further up are not taken for the tail.
            const int fromRow = int(screen.contentToPixel({0, 160}).y);
            std::optional<eng::Point> tip;
            // Goes from top to bottom, and both loops stop once tip is set, so the first match is
            // the highest point.
            for (int y = fromRow; y < shot.height && !tip; ++y)
                for (int x = 0; x < shot.width && !tip; ++x)
                    if (shot.near(x, y, 97, 77, 170, 40)) tip = screen.pixelToContent({double(x), double(y)});
            ASSERT_TRUE(tip.has_value()) << "no bubble outline below the prompt";
            // The limits are the button's edges: 150 - 35 and 150 + 35 across, 200 - 25 and 200 +
            // 25 down.
            EXPECT_GE(tip->x, 115);
            EXPECT_LE(tip->x, 185);
            EXPECT_GE(tip->y, 175);
            EXPECT_LE(tip->y, 225);
            h_.reset();
        }
}

// Each category's tiles, and the shipped food table of each language holding foods under every
// subcategory label the chooser passes on (the label selects the foods without a mapping).
TEST_F(Chooser, EveryCategoryOpensItsSubcategoriesWhoseFoodsTheShippedTablesHold) {
    // Number of subcategories by category, in the order of fg::kCategories. The own foods tile,
    // number 11, is left out because it has no subcategories.
    const size_t counts[] = {6, 2, 3, 2, 3, 3, 2, 2, 4, 5, 5};
    for (const char* language : {"en", "es", "de", "fr", "it", "pt"}) {
        SCOPED_TRACE(language);
        startChooser(language);
        const std::string table = app().settings.text("foodTableName");
        for (int c = 0; c < 11; ++c) {
            const auto labels =
                fg::subcategoriesFor(app().tr(fg::kCategories[c].key), app().translations, language);
            ASSERT_EQ(labels.size(), counts[c]) << c;
            // The label is passed to the search just as the tile shows it, so a translation that
            // differs from the table's food type by one letter would find nothing here.
            for (const std::string& l : labels)
                EXPECT_FALSE(fg::dbFunctions::searchFoodType(l, table, *app().db).empty()) << l;
            // In the other four languages the labels and the tables are compared without walking
            // through the screens.
            if (std::string(language) != "en" && std::string(language) != "es") continue;
            h().tap(kColumns[c % 3], kRows[c / 3]);
            step();
            step();
            ASSERT_EQ(h().scene(), "v2TypeFood");
            for (const std::string& l : labels) EXPECT_TRUE(h().showsText(l)) << l;
            shot("v2TypeFood_" + app().language + "_" + std::to_string(c));
            // The next round taps a category tile, so the walk has to be back on the categories
            // first.
            back();
            ASSERT_EQ(h().scene(), "v1Elements");
        }
        h_.reset();
        std::filesystem::remove_all(dir_);
    }
}
