/*
 * Drives the profile form through the running app, typing and tapping as a user would, and checks
 * the screen, the settings and the weight history. Each test starts on a temporary documents
 * folder and jumps to the form with the disclaimer already stored. The answers go in a fixed
 * order: sex, age, weight, height, activity, purpose. The waits matter, since a step's controls
 * can be reached only once its slide has come in. The purpose step records the weight, while the
 * budget is stored when "Let's go" is tapped.
 */
#include <cmath>
#include <cstring>

#include "ProfileFixture.h"
#include "app/core/Format.h"
#include "app/core/WeightHistory.h"

namespace {

// One set of answers with the results expected from them. Tests that check no results leave the
// later fields empty or 0.
struct Profile {
    const char* language;
    const char* sex;  // keys
    const char* age;
    const char* weight;
    bool pounds;
    const char* cm;  // empty: feet and inches
    const char* feet;
    const char* inches;
    const char* activity;
    const char* purpose;
    // What the budget arithmetic gives for these answers.
    int budget;
    const char* bmi;
    const char* weightKg;
    // Given in centimetres even when feet and inches are typed: 5 ft 9 in must be stored as 174.
    double heightCm;
    const char* weightLine;  // the summary's current weight, up to the class
};

}  // namespace

class ProfileEntry : public fgtest::ProfileFixture {
  protected:
    // Translates the key first, so the same steps work in each language. A failed ASSERT leaves
    // just this helper; the calling test records the failure and runs on.
    void tapKey(const char* key) { ASSERT_TRUE(h().tapText(app().tr(key))); }

    // Runs the steps up to and including the purpose, and waits for the summary.
    void answer(const Profile& p) {
        tapKey(p.sex);
        h().wait(2000);
        enter(p.age);
        h().wait(1800);
        if (p.pounds) {
            // The form starts in kilos, and this label is the switch itself: tapping it changes
            // the unit to pounds.
            ASSERT_TRUE(h().tapText("kg"));
        }
        enter(p.weight);
        h().wait(1800);
        if (!*p.cm) {
            ASSERT_TRUE(h().tapText("cm"));
        }
        ASSERT_TRUE(h().tapText("OK"));  // the unit
        h().wait(50);
        if (*p.cm) {
            enter(p.cm);
        } else {
            // Feet and inches are typed one after the other into the field on screen, which is
            // emptied once the feet are accepted.
            enter(p.feet);
            enter(p.inches);
        }
        h().wait(1800);
        tapKey(p.activity);
        h().wait(2600);
        tapKey(p.purpose);
        h().wait(2000);
    }
    std::vector<fg::WeightEntry> history() {
        // With no stored table the history is empty, so a test can compare its size without a
        // separate check.
        const auto* stored = app().settingsBox.find("tablaFechaPeso");
        return stored ? fg::weightHistoryFromJson(*stored) : std::vector<fg::WeightEntry>{};
    }
    // From a fresh start through the guide's Agree to the sex step.
    void openFromGuide(const char* language = "en") {
        start(fgtest::kProfileNow, language);
        app().settings.set("disclaimer", true);
        // Saving puts the agreement on disk, so a later start() on the same folder opens the form
        // and not the guide.
        ASSERT_TRUE(app().settings.save());
        openProfileEntry();
    }
};

TEST_F(ProfileEntry, TheFourProfilesGiveTheirBudgetsThroughTheWholeForm) {
    // In the first row the typed 62,5 is stored as 62.5, yet the summary line says 62kg and the
    // BMI of 22.8 comes from 62. In the second row 150 lb is stored as 68.0 kg but shown in
    // pounds.
    const Profile profiles[] = {
        {"en", "Female", "30", "62,5", false, "165", "", "", "Light", "Keep weight", 31, "22.8", "62.5", 165,
         "62kg ("},
        {"en", "Male", "45", "150", true, "", "5", "9", "Moderate", "Lose weight", 30, "22.5", "68.0", 174,
         "150lb ("},
        {"es", "Male", "65", "100", false, "185", "", "", "Intense", "Gain weight", 47, "29.2", "100.0", 185,
         "100kg ("},
        {"es", "Female", "13", "45", false, "150", "", "", "Sedentary", "Lose weight", 21, "20.0", "45.0",
         150, "45kg ("},
    };
    for (const Profile& p : profiles) {
        SCOPED_TRACE(std::string(p.sex) + " " + p.age);
        // Each profile needs an empty folder: a weight left from the previous one would break the
        // check for a single history entry.
        std::filesystem::remove_all(dir_);
        openFromGuide(p.language);
        answer(p);
        // The three summary lines are one text object, so finding its last line returns the BMI
        // and current weight as well.
        const std::string summary = textWith(app().tr("Your ideal weight"));
        EXPECT_NE(summary.find(app().tr("BMI") + ": " + p.bmi), std::string::npos) << summary;
        EXPECT_NE(summary.find(p.weightLine), std::string::npos) << summary;
        EXPECT_TRUE(h().showsText(app().tr("First time weight register")));
        EXPECT_EQ(app().settings.number("userFGS"), 0);  // nothing but the weight before "Let's go"
        ASSERT_EQ(history().size(), 1u);
        // The label is day/month without padding: the fixture's clock stands at 2 March.
        EXPECT_EQ(history()[0].dateLabel, "2/3");

        tapKey("Let's go");
        h().wait(1200 + 600);
        EXPECT_EQ(h().scene(), "homeView");
        fg::Settings& s = app().settings;
        EXPECT_EQ(s.number("userFGS"), p.budget);
        EXPECT_EQ(app().sceneState.userFGS, p.budget);
        EXPECT_EQ(s.text("userBMI", ""), p.bmi);
        EXPECT_EQ(s.text("userPeso", ""), p.weightKg);
        EXPECT_EQ(s.number("userEstatura", 0), p.heightCm);
        // Sex, activity and purpose are stored as the translated labels, not as keys, so a Spanish
        // profile holds Hombre for Male.
        EXPECT_EQ(s.text("userSex", ""), app().tr(p.sex));
        EXPECT_EQ(s.text("userActividad", ""), app().tr(p.activity));
        EXPECT_EQ(s.text("userFinalidad", ""), app().tr(p.purpose));
        EXPECT_EQ(s.number("userEdad", 0), std::stod(p.age));
        EXPECT_EQ(s.text("typeWeight", ""), p.pounds ? "libras" : "kilos");
        EXPECT_EQ(s.text("typeAltura", ""), *p.cm ? "cm" : "ft+in");
        if (p.pounds) {
            EXPECT_EQ(s.number("userPesoLibras", 0), std::stod(p.weight));
        }
        EXPECT_FALSE(s.text("userPesoIdeal", "").empty());
        // The class name follows directly after the opening bracket that ends weightLine, so a
        // piece of the stored text's length must equal it.
        EXPECT_EQ(s.text("rangoUserBMI", ""),
                  summary.substr(summary.find(p.weightLine) + strlen(p.weightLine),
                                 s.text("rangoUserBMI", "").size()));
        // The settings file holds the same.
        start();
        // This start runs in English even after a Spanish profile, so the checks use just the
        // scene and the budget number, which do not depend on language.
        EXPECT_EQ(h().scene(), "homeView");
        EXPECT_EQ(app().settings.number("userFGS"), p.budget);
    }
}

TEST_F(ProfileEntry, TheFirstProfileShowsItsIdealRangeAndTheRibbonCollectsEveryAnswer) {
    openFromGuide();
    answer({"en", "Female", "30", "62,5", false, "165", "", "", "Light", "Keep weight", 31, "22.8", "62.5",
            165, ""});
    EXPECT_NE(textWith("Your ideal weight").find("50.4 kg - 67.8 kg"), std::string::npos);
    // The ribbon repeats the weight as typed, comma included, and not the parsed 62.5.
    EXPECT_EQ(textWith("Female,"),
              " Female, 30" + app().tr(" years ") + ", 62,5 kg, 165 cm , Light, " + app().tr("Keep weight"));
}

TEST_F(ProfileEntry, AgesOutsideThirteenToNinetyNineAreIgnored) {
    struct Case {
        const char* typed;
        bool taken;
    };
    // Both limits, 13 and 99, are accepted. The empty case types nothing and just taps OK.
    for (const Case c : {Case{"12", false}, {"100", false}, {"", false}, {"13", true}, {"99", true}}) {
        SCOPED_TRACE(c.typed);
        std::filesystem::remove_all(dir_);
        openFromGuide();
        tapKey("Male");
        h().wait(2000);
        enter(c.typed);
        h().wait(1800);
        EXPECT_EQ(h().showsText(app().tr("Select your weight in...")), c.taken);
        EXPECT_EQ(h().showsText(app().tr("Select your age")), !c.taken);
        // The ribbon's text begins with a space, so this search aims at the line of answers; the
        // word for years joins it once an age is taken.
        EXPECT_EQ(textWith(" Male").find(app().tr(" years ")) != std::string::npos, c.taken);
    }
}

TEST_F(ProfileEntry, FeetOutsideTwoToTenAreIgnoredThenInchesZeroCompleteTheHeight) {
    openFromGuide();
    tapKey("Male");
    h().wait(2000);
    enter("40");
    h().wait(1800);
    enter("80");
    h().wait(1800);
    ASSERT_TRUE(h().tapText("cm"));
    EXPECT_TRUE(h().showsText(app().tr("Use ") + "ft+in"));
    ASSERT_TRUE(h().tapText("OK"));
    h().wait(50);
    EXPECT_FALSE(h().showsText(app().tr("Use ")));  // the unit's controls are gone
    // Both limits are outside the range. A refused number stays in the field and the prompt does
    // not move on, so the user can correct it.
    for (const char* ignored : {"2", "10"}) {
        enter(ignored);
        EXPECT_TRUE(h().showsText(app().tr("Enter feet first"))) << ignored;
        EXPECT_EQ(field()->text(), ignored);
    }
    enter("3");
    EXPECT_TRUE(h().showsText(app().tr("Enter now the inches")));
    EXPECT_EQ(field()->text(), "");
    // Zero is a valid number of inches and completes the height: 3 and 0 become "3 ft 0 in ", with
    // its closing space.
    enter("0");
    EXPECT_EQ(app().settings.text("typeAltura", ""), "ft+in");
    EXPECT_EQ(app().settings.text("userAlturaPiesPulgadas", ""), "3 ft 0 in ");
    EXPECT_NE(textWith(" Male").find(", 3 ft 0 in "), std::string::npos);
    h().wait(1800);
    EXPECT_TRUE(h().showsText(app().tr("Choose your daily activity")));
}

TEST_F(ProfileEntry, ARefusedWeightShowsTheMessageAndAUnitSwitchRestoresThePrompt) {
    openFromGuide();
    tapKey("Female");
    h().wait(2000);
    enter("30");
    h().wait(1800);
    for (const char* refused : {"62,55", "62,", "500"}) {
        enter(refused);
        EXPECT_TRUE(h().showsText(app().tr("Enter only one decimal number"))) << refused;
    }
    // Refused texts must leave nothing stored for the weight.
    EXPECT_FALSE(app().settingsBox.has("userPesoLibras"));
    ASSERT_TRUE(h().tapText("kg"));
    EXPECT_TRUE(h().showsText(app().tr("Select your weight in...")));
    EXPECT_FALSE(h().showsText(app().tr("Enter only one decimal number")));
    EXPECT_TRUE(h().showsText("lbs"));
    // The same text has two forms afterwards: the setting holds the number 99.5, the ribbon keeps
    // 99,5.
    enter("99,5");
    EXPECT_EQ(app().settings.text("typeWeight", ""), "libras");
    EXPECT_DOUBLE_EQ(app().settings.number("userPesoLibras", 0), 99.5);
    EXPECT_NE(textWith(" Female").find(", 99,5 lbs"), std::string::npos);
}

TEST_F(ProfileEntry, TheWeightHintSetsItsFlagWhenItStartsToFade) {
    openFromGuide();
    tapKey("Female");
    h().wait(2000);
    enter("30");
    h().wait(1800);
    EXPECT_TRUE(h().showsText(app().tr("Tap to choose the kind of quantity.")));
    // These two waits bracket the start of the fade: the flag is still unset after 1900 ms and set
    // after 2100 ms. The hint itself leaves the screen later, within the next 1100 ms.
    h().wait(1900);
    EXPECT_FALSE(app().settings.flag("bocadilloPeso"));
    h().wait(200);
    EXPECT_TRUE(app().settings.flag("bocadilloPeso"));
    h().wait(1100);
    EXPECT_FALSE(h().showsText(app().tr("Tap to choose the kind of quantity.")));
}

// Choice buttons stop reacting at the first tap: a second answer is never taken.
TEST_F(ProfileEntry, ASecondTapOnAChoiceChangesNothing) {
    openFromGuide();
    tapKey("Male");
    h().wait(100);
    tapKey("Female");  // still on the screen until its slide at 1400 ms
    h().wait(1900);
    // A second accepted answer would build a second age step with its own text field, so counting
    // the fields reveals it.
    int fields = 0;
    fgtest::eachOf<eng::TextField>(view(), [&](const eng::TextField&) { ++fields; });
    EXPECT_EQ(fields, 1);  // one age step
    EXPECT_EQ(textWith(" Male"), " Male");
}

TEST_F(ProfileEntry, ASecondPurposeTapAddsNoSecondWeight) {
    openFromGuide();
    // The steps are written out here because answer() waits for the summary right after the
    // purpose, leaving no moment for the extra taps.
    Profile p{"en", "Female", "30", "62,5", false, "165", "", "", "Light", "Keep weight", 31, "", "", 0, ""};
    tapKey(p.sex);
    h().wait(2000);
    enter(p.age);
    h().wait(1800);
    enter(p.weight);
    h().wait(1800);
    ASSERT_TRUE(h().tapText("OK"));
    h().wait(50);
    enter(p.cm);
    h().wait(1800);
    tapKey(p.activity);
    h().wait(2600);
    tapKey("Keep weight");
    h().wait(300);
    // The buttons are still on screen 300 ms after the first tap, so these taps do land. Both
    // another choice and the same choice again must be ignored, or the weight would be recorded
    // twice.
    tapKey("Gain weight");
    tapKey("Keep weight");
    h().wait(2000 + 500);
    EXPECT_EQ(history().size(), 1u);
    const std::string ribbon = textWith(" Female");
    EXPECT_EQ(ribbon.find(app().tr("Gain weight")), std::string::npos) << ribbon;
    tapKey("Let's go");
    tapKey("Let's go");
    h().wait(1800);
    EXPECT_EQ(app().settings.text("userFinalidad", ""), app().tr("Keep weight"));
    EXPECT_EQ(app().settings.number("userFGS"), 31);
    EXPECT_EQ(history().size(), 1u);
}

TEST_F(ProfileEntry, TheBackKeyLeavesTheApp) {
    openFromGuide();
    run("key back\n");
    h().wait(500);
    // Leaving is counted as a request to the app's exit service, so the scene stays open and can
    // still be checked.
    EXPECT_EQ(exitRequests(), 1);
    EXPECT_EQ(h().scene(), "enterUserData");
}

// The app ends before the engine: a field still focused then gives the keyboard back to the
// engine, not to the app that has gone.
TEST_F(ProfileEntry, EndingTheAppWithTheAgeFieldFocusedEndsCleanly) {
    openFromGuide();
    tapKey("Female");
    h().wait(2000);
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->isFocused());
    EXPECT_TRUE(h().engine().hasTextInput());
    // Destroys the app and engine while the field holds the focus, which is the moment under test.
    h_.reset();
    start();
    EXPECT_EQ(h().scene(), "enterUserData");  // the disclaimer was agreed, no budget yet
}

// The longest answers in the longest language: the whole line of answers stays on the screen,
// its first word included, and nothing of it is cut.
TEST_F(ProfileEntry, TheRibbonShowsEveryAnswerFromItsFirstWord) {
    openFromGuide("it");
    answer({"it", "Female", "65", "250,5", true, "", "6", "11", "Moderate", "Lose weight", 0, "", "", 0, ""});
    const eng::Text* ribbon = h().script().findText(app().tr("Female"));
    ASSERT_NE(ribbon, nullptr);
    EXPECT_NE(ribbon->text().find(app().tr("Lose weight")), std::string::npos) << ribbon->text();
    // The screen is 320 units wide. A line too long for it would push its first word past the left
    // edge or its last past the right.
    const eng::Bounds b = ribbon->contentBounds();
    EXPECT_GE(b.x, 0) << ribbon->text();
    EXPECT_LE(b.x + b.width, 320) << ribbon->text();
    // A shortened text would pass both bounds checks, so cutting is ruled out separately.
    EXPECT_FALSE(ribbon->fitting().ellipsized) << ribbon->text();
}
