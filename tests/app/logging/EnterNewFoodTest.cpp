/*
 * Walks the screens for entering a new food, from a package label or by hand, and checks what
 * reaches today's lunch, along with the hints, the help page and leaving midway. startWay()
 * chooses a way and gives the name, typeAndOk() answers one step at a time, and picking an icon on
 * bEnterNewFood completes the entry. The waits belong to the flow: a step takes its answer only
 * once its prompt is up, and some checks must fall before a timed change and others after it.
 * Rounds that need a fresh app are framed by startApp() and stopApp().
 */
#include "../support/PngPixels.h"
#include "NewFoodFixture.h"

#include "app/logging/EnterNewFood.h"
#include "app/ui/Chrome.h"
#include "engine/display/Rect.h"

using fgtest::NewFoodTest;

namespace {

// One entry made from a label. The numbers stay text, in the order the steps ask for them, so that
// commas and fractions pass through the app's own reading of them.
struct LabelCase {
    const char* way;                   // the way's label key
    std::vector<std::string> numbers;  // grams, kcal, fat as typed
    const char* label;
    double fgs;
};

}  // namespace

TEST_F(NewFoodTest, ALabelEntryReachesThePickerWithItsFgsAndIsLoggedWithTheIcon) {
    // With 100 gr, the figures are first scaled by the grams: 50 g at 200 kcal and 10 fat is 100
    // kcal and 5 fat, hence the same 2.5 as the 80 g serving. Likewise 2.5 g at 4000 kcal is 100
    // kcal, which gives 2.
    const LabelCase cases[] = {
        {"Per serving", {"100", "250", "10"}, "Bar 100 gr", 6},
        {"Per serving", {"80", "100", "5"}, "Bar 80 gr", 2.5},
        {"Per serving", {"30", "62.5", "0"}, "Bar 30 gr", 1.5},  // 1.25 goes up
        {"With 100 gr", {"50", "200", "10"}, "Bar 50 gr", 2.5},
        {"With 100 gr", {"150", "0", "0"}, "Bar 150 gr", 0},
        {"With 100 gr", {"2,5", "4000", "0"}, "Bar 2.5 gr", 2},  // the comma form
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(std::string(c.way) + " " + c.label);
        startApp();
        startWay(app().tr(c.way), "Bar");
        answerLabel(c.numbers);
        ASSERT_EQ(h().scene(), "bEnterNewFood");
        pickIcon(1);  // soup
        const auto entries = today("lunch");
        // Exactly one row, asserted because the lines below read the first one.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, c.label);
        EXPECT_DOUBLE_EQ(entries[0].FGS, c.fgs);
        EXPECT_EQ(entries[0].image, "assets/icons/food/soup.png");
        stopApp();
    }
}

TEST_F(NewFoodTest, AManualShareIsTheBudgetsShareInHalfPoints) {
    // FGS comes from the share of a budget of 26 alone, while quantity and measure go into the
    // label: 10 % is 2.6 and becomes 2.5, 33 % is 8.58 and becomes 8.5, and 100 % is the full 26.
    struct Case {
        const char* measure;
        const char* quantity;
        const char* share;
        const char* label;
        double fgs;
    } cases[] = {
        {"Serving", "2", "10", "Soup 2 po", 2.5},
        {"Grams", "120", "33", "Soup 120 gr", 8.5},
        {"Milliliters", "0", "0", "Soup 0 ml", 0},
        {"Ounces", "1,5", "100", "Soup 1.5 on", 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The budget is given explicitly because the expected values depend on it.
        startApp("en", 26);
        answerManual("Soup", app().tr(c.measure), c.quantity, c.share);
        ASSERT_EQ(h().scene(), "bEnterNewFood");
        pickIcon(0);
        const auto entries = today("lunch");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, c.label);
        EXPECT_DOUBLE_EQ(entries[0].FGS, c.fgs);
        stopApp();
    }
}

TEST_F(NewFoodTest, AShareOutsideZeroToAHundredOrNotANumberIsIgnoredWithoutAMessage) {
    startApp();
    startWay(app().tr("Manual way"), "Soup");
    ASSERT_TRUE(h().tapText(app().tr("Serving")));
    h().wait(2100);
    typeAndOk("2");
    h().wait(2100);
    // Both are well-formed numbers, so the message about decimals must stay away. They are refused
    // for being above 100, with no word on the screen.
    for (const char* bad : {"101", "1000"}) {
        typeAndOk(bad);
        // As long as the wait after the valid 50 at the end, by which time an accepted share has
        // reached the picker. Staying put therefore means refused, not slow.
        h().wait(1500);
        EXPECT_EQ(h().scene(), "enterNewFood") << bad;
        EXPECT_FALSE(h().showsText(app().tr("Enter only one decimal number"))) << bad;
        // A refused answer leaves its text in the field, and the next one must not be typed onto
        // it.
        clearField();
    }
    typeAndOk("");
    h().wait(1500);
    EXPECT_EQ(h().scene(), "enterNewFood");
    // Shows that the refusals left the step working.
    typeAndOk("50");
    h().wait(1500);
    EXPECT_EQ(h().scene(), "bEnterNewFood");
}

TEST_F(NewFoodTest, TheDecimalRuleDecidesWhatANumberStepTakes) {
    // The rule differs by separator. A point may have two decimals or no digit before it, as in
    // 2.55 and .5, while a comma needs a digit before it and exactly one after it, so 2,5 and 3,0
    // pass but 2,55, ",5" and "2," do not.
    struct Case {
        const char* typed;
        const char* label;  // the grams as the entry's label writes them; null: refused
    } cases[] = {
        {"12", "X 12 gr"}, {"2,5", "X 2.5 gr"}, {"2.55", "X 2.55 gr"}, {".5", "X 0.5 gr"}, {"3,0", "X 3 gr"},
        {"0", "X 0 gr"},   {"2,55", nullptr},   {",5", nullptr},       {"2,", nullptr},    {".", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        startApp();
        startWay(app().tr("Per serving"), "X");
        const std::string prompt = app().tr("Approximate grams a serving");
        typeAndOk(c.typed);
        h().wait(2100);
        // A refusal has two signs: the message is up, and the prompt for the kcal has not come.
        if (!c.label) {
            look("refused");
            EXPECT_TRUE(h().showsText(app().tr("Enter only one decimal number")));
            EXPECT_FALSE(h().showsText(app().tr("Kcal of a serving")));
            stopApp();
            // Skips the rest of the round, including its closing stopApp(), which is why the app
            // is stopped just above.
            continue;
        }
        // The grams are already answered, so two numbers remain. 100 kcal and no fat give 2 in
        // each accepted case, because the grams of a serving go into the label and not into the
        // FGS.
        answerLabel({"100", "0"});
        ASSERT_EQ(h().scene(), "bEnterNewFood");
        pickIcon(2);
        const auto entries = today("lunch");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, c.label);
        EXPECT_DOUBLE_EQ(entries[0].FGS, 2);
        stopApp();
    }
}

TEST_F(NewFoodTest, AnEmptyNameOrNumberIsIgnoredAndTheStepWaits) {
    startApp();
    openNewFood();
    ASSERT_TRUE(h().tapText(app().tr("Per serving")));
    h().wait(1700);
    // Pressed with nothing typed. The name step has to stay, and it must still take the name given
    // afterwards.
    ok();
    h().wait(500);
    look("name-step");
    EXPECT_TRUE(h().showsText(app().tr("Name of the food?")));
    typeAndOk("Bar");
    EXPECT_TRUE(h().showsText(app().tr("Approximate grams a serving")));
    // The same for a number step: an empty answer is passed over in silence, unlike a badly
    // written number.
    ok();
    h().wait(2100);
    EXPECT_TRUE(h().showsText(app().tr("Approximate grams a serving")));
    EXPECT_FALSE(h().showsText(app().tr("Enter only one decimal number")));
}

TEST_F(NewFoodTest, TheEchoRibbonShowsEachAnswerButNotTheName) {
    startApp();
    startWay(app().tr("With 100 gr"), "Cheese");
    typeAndOk("50");
    h().wait(2100);
    typeAndOk("200");
    h().wait(2100);
    // Each answer adds a piece with a blank on both sides, which is why two blanks stand between
    // the grams and the kcal.
    EXPECT_TRUE(h().showsText(" 50 gr  200 Kcal "));
    EXPECT_FALSE(h().showsText("Cheese"));
    look("fat-step");
    typeAndOk("10");
    // Shorter than the other waits, because the ribbon has to be read after the last answer but
    // before the picker takes over the screen.
    h().wait(900);
    look("echo-three");
    EXPECT_TRUE(h().showsText(" 50 gr  200 Kcal  10" + app().tr(" fat ")));
}

TEST_F(NewFoodTest, OnlyTheFirstWayTappedIsTaken) {
    startApp();
    openNewFood();
    ASSERT_TRUE(h().tapText(app().tr("Manual way")));
    // The result is not checked, since it does not matter whether the button can still be found.
    // What counts is which questions follow.
    h().tapText(app().tr("Per serving"));
    h().wait(1700);
    typeAndOk("Soup");
    look("measure-step");
    // The question after the name tells the ways apart: the manual way asks for a measure, the
    // label ways for grams.
    EXPECT_TRUE(h().showsText(app().tr("What kind of measure?")));
    EXPECT_FALSE(h().showsText(app().tr("Approximate grams a serving")));
}

TEST_F(NewFoodTest, SelectHandsOverToTheChooserWithoutTheLeftoverDish) {
    startApp();
    // Sets up what an abandoned check could leave: the mode still on, two foods in the dish and
    // their text. All of it has to be gone when the chooser opens.
    app().sceneState.consultando = true;
    app().sceneState.selectedFoods = std::vector<fg::SelectedFood>{fg::SelectedFood{}, fg::SelectedFood{}};
    app().sceneState.textoTotal = "Rice 100 gr\nBeans 50 gr";
    openNewFood();
    ASSERT_TRUE(h().tapText(app().tr("Select")));
    // The two waits, 1500 and then 200 ms, fall on either side of the 1600 ms at which the state
    // is reset.
    h().wait(1500);
    EXPECT_TRUE(app().sceneState.consultando.value());  // nothing yet before 1600 ms
    h().wait(200);
    EXPECT_FALSE(app().sceneState.consultando.value());
    EXPECT_FALSE(app().sceneState.selectedFoods.has_value());
    // value() throws when nothing is held, so the text has to be present and empty.
    EXPECT_EQ(app().sceneState.textoTotal.value(), "");
    h().wait(600);
    EXPECT_EQ(h().scene(), "v1Elements");
}

TEST_F(NewFoodTest, LeavingMidwayCancelsTheRestAndTheNextVisitStartsAfresh) {
    startApp();
    startWay(app().tr("Per serving"), "Bar");
    typeAndOk("100");
    h().wait(2100);
    ASSERT_TRUE(h().showsText(app().tr("Kcal of a serving")));
    // Leaves with one answer given and the next prompt up, so that anything still scheduled by the
    // abandoned screen would have something to act on.
    app().gotoScene("bEnterNewFood");
    // Long enough for a leftover timer to go off. If one did, it could change the scene or carry
    // on with the questions.
    h().wait(5000);
    EXPECT_EQ(h().scene(), "bEnterNewFood");
    openNewFood();
    // The new visit starts at the choice of ways, with neither the old prompt nor the old echo of
    // 100 gr.
    for (const char* way : {"Select", "Per serving", "With 100 gr", "Manual way"})
        EXPECT_TRUE(h().showsText(app().tr(way))) << way;
    EXPECT_FALSE(h().showsText(app().tr("Kcal of a serving")));
    EXPECT_FALSE(h().showsText(" 100 gr "));
}

TEST_F(NewFoodTest, TheFirstTimerBubbleSetsItsFlagSixSecondsOnEvenAfterTheScreenIsLeft) {
    startApp();
    // The bubble depends on this flag being unset, so the test is only meaningful if it starts
    // that way.
    ASSERT_FALSE(app().settings.flag("bocataStarter"));
    openNewFood();
    EXPECT_TRUE(h().showsText(app().tr("First timer new food")));
    h().wait(1500);
    // Leaves while the bubble's time is still running. The flag must be set all the same, so its
    // timer cannot end with the scene.
    app().gotoScene("bEnterNewFood");
    h().wait(3000);
    // Together with the next wait this brackets the moment: 4500 ms after openNewFood() returned
    // the flag is still off, and 1100 ms later it is on.
    EXPECT_FALSE(app().settings.flag("bocataStarter"));
    h().wait(1100);
    EXPECT_TRUE(app().settings.flag("bocataStarter"));
    // Looks into the settings box as well, so that the flag is known to be stored and not just
    // held in memory.
    EXPECT_TRUE(app().settingsBox.getBool("bocataStarter", false));
    app().gotoScene("enterNewFood");
    h().wait(500);
    EXPECT_FALSE(h().showsText(app().tr("First timer new food")));
}

TEST_F(NewFoodTest, HelpOpensTheOverlayAndItsButtonClosesIt) {
    startApp();
    openNewFood();
    h().tap(60, 448);
    h().wait(600);
    ASSERT_TRUE(h().engine().scenes().isOverlayShowing());
    EXPECT_EQ(h().engine().scenes().overlayName(), "overlayNewFoodHelp");
    // The page covers the screen, so the back button is hidden for as long as it is open, and
    // closing the page has to bring it back.
    EXPECT_FALSE(app().sceneState.backButton->isVisible());
    look("help-top");
    // Scroll to the end of the page, where the button is.
    for (int i = 0; i < 4; ++i) h().run("drag 160 420 160 60 200\nwait 1200\n");
    look("help-bottom");
    ASSERT_TRUE(h().tapText(app().tr("Understood!")));
    h().wait(600);
    EXPECT_FALSE(h().engine().scenes().isOverlayShowing());
    EXPECT_TRUE(app().sceneState.backButton->isVisible());
    EXPECT_TRUE(h().showsText(app().tr("Help")));
    ASSERT_NE(app().chrome.tag.get(), nullptr);
    EXPECT_TRUE(app().chrome.tag.get()->isVisible());  // hidden while the page covered the screen
    EXPECT_TRUE(app().chrome.titleText.get()->isVisible());
}

TEST_F(NewFoodTest, TheHelpCoversTheWholeScreenEdgesAndLetterboxBandsIncluded) {
    // The sizes have different proportions, 2:3 and 9:16, so the same page is checked with
    // different letterbox bands.
    for (const auto& [width, height] : {std::pair{640, 960}, std::pair{1080, 1920}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        startApp("en", 26, "lunch", width, height);
        openNewFood();
        // A red sheet over all of the screen beneath: any red left once the help is up is a gap.
        const eng::Letterbox& screen = h().engine().screen();
        // Added last to the scene's view, so it lies over the rest of the scene but under the
        // overlay. It takes the size of the whole screen, not just of the content.
        eng::Rect& red = h().engine().scenes().currentScene()->view().add<eng::Rect>(
            screen.screenWidth(), screen.screenHeight(), eng::Color::rgb255(255, 0, 0));
        // A position here is the centre of the rectangle, hence the origin plus half the size.
        red.setPosition(screen.screenOriginX() + screen.screenWidth() / 2,
                        screen.screenOriginY() + screen.screenHeight() / 2);
        h().tap(60, 448);  // the Help button, through the sheet, which takes no taps
        h().wait(600);
        ASSERT_TRUE(h().engine().scenes().isOverlayShowing());
        // The name has to match the one given to look() below, which writes the picture read here.
        const std::filesystem::path file =
            std::filesystem::path(FG_BINARY_DIR) / "shots" / "newfood" / ("help-covers-" + size + ".png");
        look("help-covers-" + size);
        const fgtest::PngPixels shot = fgtest::PngPixels::read(file);
        ASSERT_EQ(shot.width, width);
        ASSERT_EQ(shot.height, height);
        // The count goes up only for a pixel that passes the colour tests, and the comparison with
        // 0 keeps the position of the first one for the failure message.
        int redPixels = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (shot.red(x, y) > 200 && shot.green(x, y) < 80 && shot.blue(x, y) < 80 &&
                    redPixels++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        EXPECT_EQ(redPixels, 0) << "the screen beneath shows, first at pixel (" << firstX << ", " << firstY
                                << ")";
        // Nor does the chrome above it: the page above its plate, bands included, is white.
        const int plateTop = int(screen.contentToPixel({0, 0}).y);
        int marked = 0;
        for (int y = 0; y < plateTop; ++y)
            for (int x = 0; x < width; ++x)
                if (shot.red(x, y) < 250 || shot.green(x, y) < 250 || shot.blue(x, y) < 250) ++marked;
        EXPECT_EQ(marked, 0) << "pixels drawn over the page above its plate";
    }
}

// The manual way's hint bubble, found as what the screen loses when it has faded (the lowest such
// pixel is the end of its tail), points at the first measure button (200 x 60 at 160, 230): the
// tail runs under the button, which is drawn above it, so what shows of it ends on the button's
// top edge. In every language and at both screen sizes.
TEST_F(NewFoodTest, TheManualHintsTailEndsOnTheFirstMeasureButton) {
    const std::filesystem::path dir = std::filesystem::path(FG_BINARY_DIR) / "shots" / "newfood";
    for (const auto& [width, height] : {std::pair{640, 960}, std::pair{1080, 1920}})
        for (const char* language : {"en", "es", "de", "fr", "it", "pt"}) {
            const std::string name = std::string("manual-hint-") + language + "-" + std::to_string(width);
            SCOPED_TRACE(name);
            startApp(language, 26, "lunch", width, height);
            startWay(app().tr("Manual way"), "Soup");
            h().wait(600);
            ASSERT_TRUE(h().showsText(app().tr("Manual helper")));
            look(name);
            // Between the two pictures only the hint should change, so nothing is tapped or typed
            // in the meantime.
            h().wait(3000);  // shown for 2 s, then faded in 1 s
            ASSERT_FALSE(h().showsText(app().tr("Manual helper")));
            look(name + "-gone");
            const fgtest::PngPixels with = fgtest::PngPixels::read(dir / (name + ".png"));
            const fgtest::PngPixels without = fgtest::PngPixels::read(dir / (name + "-gone.png"));
            ASSERT_EQ(with.width, width);
            ASSERT_EQ(without.width, width);
            // A pixel counts as changed when at least one colour channel differs by more than 60,
            // which passes over faint differences between the pictures.
            const auto differs = [&](int x, int y) {
                const auto far = [](int a, int b) { return a - b > 60 || b - a > 60; };
                return far(with.red(x, y), without.red(x, y)) || far(with.green(x, y), without.green(x, y)) ||
                       far(with.blue(x, y), without.blue(x, y));
            };
            std::optional<eng::Point> tip;
            // Runs from the bottom row up and stops at the first changed pixel, which is therefore
            // the lowest one.
            for (int y = height - 1; y >= 0 && !tip; --y)
                for (int x = 0; x < width && !tip; ++x)
                    if (differs(x, y)) tip = h().engine().screen().pixelToContent({double(x), double(y)});
            ASSERT_TRUE(tip.has_value());
            // The button spans 60 to 260 across and 200 to 260 down. The upper limit is 199, one
            // unit above the edge, because the visible tail stops right where the button begins.
            EXPECT_GE(tip->x, 60);
            EXPECT_LE(tip->x, 260);
            EXPECT_GE(tip->y, 199);
            EXPECT_LE(tip->y, 260);
        }
}

TEST_F(NewFoodTest, TheDeviceBackKeyClosesTheHelpAndTheBackButtonShowsAgain) {
    startApp();
    openNewFood();
    h().tap(60, 448);
    h().wait(600);
    ASSERT_TRUE(h().engine().scenes().isOverlayShowing());
    // The key must close the help and nothing more: the scene beneath stays and gets its back
    // button back.
    h().run("key back\n");
    h().wait(600);
    EXPECT_FALSE(h().engine().scenes().isOverlayShowing());
    EXPECT_EQ(h().scene(), "enterNewFood");
    EXPECT_TRUE(app().sceneState.backButton->isVisible());
}

// Takes pictures of each step with the German texts and also follows the entry through to the
// diary, so the screens shown belong to a run that works.
TEST_F(NewFoodTest, EveryStepOfTheManualWayFitsTheScreenInGerman) {
    startApp("de");
    openNewFood();
    look("ways-de");
    ASSERT_TRUE(h().tapText(app().tr("Manual way")));
    h().wait(1700);
    look("name-step-de");
    typeAndOk("Suppe");
    h().wait(300);
    look("measure-step-de");
    ASSERT_TRUE(h().tapText(app().tr("Ounces")));
    h().wait(2100);
    typeAndOk("-");  // the minus reaches the step, which refuses it in words
    look("quantity-step-de");
    EXPECT_TRUE(h().showsText(app().tr("Enter only one decimal number")));
    // Removes the refused minus, which would otherwise stand in front of the 2.
    clearField();
    typeAndOk("2");
    h().wait(2100);
    look("share-step-de");
    typeAndOk("40");
    // Split in two, 900 and then 600 ms, to get a picture of the finished share step before the
    // picker replaces it.
    h().wait(900);
    look("share-done-de");
    h().wait(600);
    ASSERT_EQ(h().scene(), "bEnterNewFood");
    look("picker-de");
    pickIcon(23);
    const auto entries = today("lunch");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Suppe 2 on");
    EXPECT_DOUBLE_EQ(entries[0].FGS, 10.5);  // 40 % of 26 is 10.4
    // Besides the diary entry, the food is kept among the own foods, under the type named in the
    // app's language.
    ASSERT_EQ(ownFoods().size(), 1u);
    EXPECT_EQ(ownFoods()[0].foodType, "Meine Lebensmittel");
}
