/*
 * Drives the reset through the running app: opens its panel on the More tab, turns the switch on,
 * answers the question and looks at what is left. The tests that confirm a reset first fill a
 * French profile, so that any leftover of it shows, then compare settings, boxes, diary tables and
 * scene with a fresh start in the expected language. Two more tests cover the ways back: Cancel,
 * and a reset that fails. The helpers build on each other, from the panel to the switch to the
 * confirmation, so the app must have been started before the first of them runs.
 */
#include "MoreFixture.h"
#include "app/more/ResetProgress.h"
#include "app/store/DbFunctions.h"
#include "app/store/Tables.h"
#include "engine/widgets/AlertDialog.h"

namespace {

using fgtest::MoreTest;

class MoreReset : public MoreTest {
  protected:
    // The header resting at y 110 is tapped first, because the item at 295 can be reached only
    // once that header has opened. The wait lets the panel finish moving before a switch is looked
    // for.
    void openReset() {
        openHeader(110);
        tapMenu(295);
        h->wait(700);
    }
    eng::Switch* resetSwitch() { return shownOne<eng::Switch>(); }
    void tapSwitch() {
        eng::Switch* s = resetSwitch();
        // A fatal assertion leaves only this helper, not the calling test, so the caller's own
        // checks, such as the count of alerts, must notice that nothing was tapped.
        ASSERT_NE(s, nullptr);
        h->tap(s->contentBounds().centre().x, s->contentBounds().centre().y);
        h->wait(300);
    }
    size_t alertsOpen() { return all<eng::AlertDialog>().size(); }
    // A diary, recent items, an own food and a completed achievement, then the reset confirmed.
    void resetWith(const char* interfaceLanguage, const char* localeLanguage) {
        // French is a language none of the callers expects at the end, so a reset that kept the
        // old choice would fail. nFoods starts at 9 to make its return to 0 visible.
        start({{"userDefinedLanguage", "fr"}, {"foodTableName", "foodsFr"}, {"nFoods", 9}}, interfaceLanguage,
              localeLanguage);
        fg::Db& db = *app().db;
        ASSERT_TRUE(fg::dbFunctions::insertData("lunch", "Soup", 3, "x.png", db));
        // The food is stored under the French wording of its type. The search after the reset has
        // to use that same wording, whatever language the app then runs in.
        ASSERT_TRUE(fg::dbFunctions::insertFood("foodsFr", "Ma soupe", app().tr("Entered by the user"),
                                                "x.png", 1, "se", "1", 3, db));
        app().foodBox.set("lunch", nlohmann::json::array({nlohmann::json::array({"Soup", 3, "x.png", 0})}));
        ASSERT_TRUE(app().foodBox.save());
        openReset();
        tapSwitch();
        ASSERT_EQ(alertsOpen(), 1u);
        ASSERT_TRUE(h->tapText("OK"));
        h->wait(800);
    }
    void expectStartedOver(const std::string& language, const std::string& table) {
        EXPECT_EQ(h->scene(), "startGuide");
        EXPECT_EQ(app().language, language);
        EXPECT_EQ(app().settings.text("userDefinedLanguage", ""), language);
        EXPECT_EQ(app().settings.text("foodTableName", ""), table);
        EXPECT_NE(textNamed(app().translations.get("Agree", language)),
                  nullptr);  // the guide, in that language
        for (std::string_view t : fg::kMealTables) {
            std::vector<fg::DiaryEntry> rows;
            // The result is checked apart from the rows: the list starts empty, so a failed load
            // would otherwise pass for an emptied table.
            EXPECT_TRUE(fg::dbFunctions::loadData(t, rows, *app().db));
            EXPECT_TRUE(rows.empty()) << t;
            // The key must exist and hold an empty list. A missing key is stopped here, before the
            // next line dereferences it.
            ASSERT_NE(app().foodBox.find(t), nullptr);
            EXPECT_TRUE(app().foodBox.find(t)->empty()) << t;
        }
        const auto* achievements = app().settingsBox.find("achievements");
        ASSERT_NE(achievements, nullptr);
        ASSERT_EQ(achievements->size(), 40u);
        for (const auto& a : *achievements) EXPECT_FALSE(a["isCompleted"].get<bool>());
        EXPECT_EQ((*achievements)[0]["name"], app().translations.get("Enter a breakfast", language));
        EXPECT_EQ(app().settings.number("nFoods"), 0);
        // The own food made in French is still offered by the French chooser.
        const auto own = fg::dbFunctions::searchFoodType(app().translations.get("Entered by the user", "fr"),
                                                         "foodsFr", *app().db);
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0].name, "Ma soupe");
        // A restart opens the guide again, the disclaimer being unaccepted.
        EXPECT_FALSE(eng::KeyValueBox::open(dir_, "settings").getBool("disclaimer", true));
    }
};

// Cancel must close the question, turn the switch off again and leave the profile alone. The
// switch has to be off for the second tap to count as switching on and ask anew.
TEST_F(MoreReset, oneSwitchingOnAsksOnceAndCancelTurnsTheSwitchOff) {
    start();
    openReset();
    tapSwitch();
    EXPECT_EQ(alertsOpen(), 1u);
    EXPECT_TRUE(shows(tr("Are you sure?")));
    ASSERT_TRUE(h->tapText(tr("Cancel")));
    h->wait(300);
    EXPECT_EQ(alertsOpen(), 0u);
    EXPECT_FALSE(resetSwitch()->isOn());
    EXPECT_EQ(app().settings.number("userFGS"), 40);
    EXPECT_EQ(h->scene(), "moreView");
    // On again: asked again.
    tapSwitch();
    EXPECT_EQ(alertsOpen(), 1u);
}

TEST_F(MoreReset, onAPortugueseDeviceItStartsOverInPortuguese) {
    resetWith("pt", "pt");
    expectStartedOver("pt", "foodsPt");
}

// The interface language is tried first and "xx" has no match, so the locale decides: "de" leads
// to German and the table foodsDe.
TEST_F(MoreReset, anUnknownInterfaceLanguageWithAGermanLocaleStartsOverInGerman) {
    resetWith("xx", "de");
    expectStartedOver("de", "foodsDe");
}

TEST_F(MoreReset, neitherDeviceLanguageKnownStartsOverInEnglish) {
    resetWith("xx", "yy");
    expectStartedOver("en", "foodsEn");
}

TEST_F(MoreReset, aResetThatCannotFinishChangesNothingAndStaysOnTheTab) {
    start();
    ASSERT_TRUE(fg::dbFunctions::insertData("lunch", "Soup", 3, "x.png", *app().db));
    // A plain file takes the path where the reset wants its folder. The temporary stream closes at
    // the end of this statement, so the file is on disk before the reset starts.
    std::ofstream(dir_ / fg::kResetStagingFolder) << "in the way";
    openReset();
    tapSwitch();
    ASSERT_TRUE(h->tapText("OK"));
    h->wait(500);
    EXPECT_EQ(h->scene(), "moreView");
    EXPECT_TRUE(shows(tr("The reset could not be finished. Nothing was changed.")));
    std::vector<fg::DiaryEntry> rows;
    EXPECT_TRUE(fg::dbFunctions::loadData("lunch", rows, *app().db));
    EXPECT_EQ(rows.size(), 1u);
    // The running app must keep its profile in memory too, not only the diary row in the database.
    EXPECT_EQ(app().settings.number("userFGS"), 40);
    EXPECT_TRUE(app().settings.flag("disclaimer"));
    // The failure message is answered with its own OK, and only then is the switch expected to be
    // off, ready for another try.
    ASSERT_TRUE(h->tapText("OK"));
    h->wait(300);
    EXPECT_FALSE(resetSwitch()->isOn());
}

}  // namespace
