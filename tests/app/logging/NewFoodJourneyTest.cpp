/*
 * Drives the app as a process of its own through scripts, then opens the documents folder it left
 * behind to check what was stored. Each test first runs the app just to quit, edits the settings
 * it wrote, and then plays the real journey. The order matters, since the test and the app share
 * those files and take turns with them. The app and the test's own database access are given the
 * same fixed time.
 */
#include <fstream>
#include <iterator>

#include "../support/Journey.h"
#include "../support/TempDir.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "engine/core/Clock.h"
#include "engine/native/KeyValueBox.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNowText = "2026-03-02T09:00:00";
// Has to change together with kNowText: the text goes to the app, this number to the clock the
// test opens the database with.
constexpr int64_t kNow = 1772442000;  // the same moment in UTC, the tests' zone

// One code sets both the interface and the locale language; it is empty when a test does not name
// one.
int runApp(const fs::path& documents, const fs::path& dir, const std::string& script,
           const std::string& language = "") {
    return fgtest::runScript({.binary = FG_APP_BINARY,
                              .documents = documents,
                              .now = kNowText,
                              .interfaceLanguage = language,
                              .localeLanguage = language},
                             dir / "journey.txt", script);
}

// The texts are what the app shows in that language. per100g and name are filled into the script,
// while ownFoodType is the type the saved food is searched by afterwards.
struct Language {
    const char* code;
    const char* per100g;
    const char* name;
    const char* ownFoodType;
};

}  // namespace

// The base is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class NewFoodJourney : public fgtest::TempDirTest, public ::testing::WithParamInterface<Language> {};

TEST_P(NewFoodJourney, AFoodFromItsLabelPer100gIsLoggedWithItsIconAndShownOnTheDiary) {
    const Language& lang = GetParam();
    const fs::path documents = dir_ / "documents";
    fs::create_directories(documents);
    // Lets the app create its stores, so that the settings below are changed on top of what it
    // wrote itself.
    ASSERT_EQ(runApp(documents, dir_, "quit\n", lang.code), 0);
    {
        // The box is saved and out of scope before the app starts again, so the next run reads the
        // finished file.
        auto settings = eng::KeyValueBox::open(documents, "settings");
        settings.set("disclaimer", true);
        // Tips off, as someone who turned them off: an entry goes straight on to the diary.
        settings.set("tipsEnabled", false);
        settings.set("userFGS", 26);
        settings.set("bocataStarter", true);
        ASSERT_TRUE(settings.save());
    }
    // For the English case this is "Cheese 50 gr". The script, the diary row and the recent list
    // all have to agree on it.
    const std::string label = std::string(lang.name) + " 50 gr";
    const fs::path out = fgtest::freshShotsFolder(std::string("newfood_label_") + lang.code);
    const std::string script = fgtest::journeyScript(
        "newfood_label.txt",
        {{"OUT", out.string()}, {"Per100", lang.per100g}, {"Name", lang.name}, {"Label", label}});
    ASSERT_EQ(runApp(documents, dir_, script), 0);
    // Only the presence of the pictures is checked, not what they show.
    for (const char* shot : {"1_ways", "2_name", "3_kcal", "4_echo", "5_icons", "6_diary"})
        EXPECT_TRUE(fs::exists(out / (std::string(shot) + ".png"))) << shot;

    eng::VirtualClock clock(kNow);
    auto db = fg::dbFunctions::setUpDatabase(documents, "mydatabase.sqlite", clock);
    ASSERT_NE(db, nullptr);
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(fg::dbFunctions::loadData("lunch", rows, *db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, label);
    EXPECT_DOUBLE_EQ(rows[0].FGS, 2.5);
    EXPECT_EQ(rows[0].image, "assets/icons/food/pizza.png");
    const auto settings = eng::KeyValueBox::open(documents, "settings");
    // The test never sets foodTableName, so the table searched is the one named in the settings
    // the app left.
    const auto own =
        fg::dbFunctions::searchFoodType(lang.ownFoodType, settings.getString("foodTableName", ""), *db);
    ASSERT_EQ(own.size(), 1u);
    // The food itself keeps the bare name and its quantity apart, unlike the diary row, which
    // carries the whole label.
    EXPECT_EQ(own[0].name, lang.name);
    EXPECT_EQ(own[0].quantity, "50");
    const auto foods = eng::KeyValueBox::open(documents, "foods");
    // The next line reads the first element without checking, so a missing or empty list must stop
    // the test here.
    ASSERT_TRUE(foods.find("lunch") && foods.find("lunch")->is_array() && !foods.find("lunch")->empty());
    EXPECT_EQ(fg::recentItemFromJson(foods.find("lunch")->at(0))->label, label);
}

// The code becomes the end of the test's name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, NewFoodJourney,
                         ::testing::Values(Language{"en", "Per 100 g", "Cheese", "My foods"},
                                           Language{"de", "Pro 100 g", "Käse", "Meine Lebensmittel"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(NewFoodDecimalJourney, AMinusIsRefusedInWordsAndAShareOfTwoAndAHalfPercentIsKept) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep runs going on at the same time in separate folders.
    const fs::path dir =
        fs::temp_directory_path() / (std::string("fg_") + info->name() + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path documents = dir / "documents";
    fs::create_directories(documents);
    ASSERT_EQ(runApp(documents, dir, "quit\n"), 0);
    {
        auto settings = eng::KeyValueBox::open(documents, "settings");
        settings.set("disclaimer", true);
        settings.set("tipsEnabled", false);
        settings.set("userFGS", 26);
        settings.set("bocataStarter", true);
        ASSERT_TRUE(settings.save());
    }
    const fs::path out = fgtest::freshShotsFolder("newfood_share_decimal");
    const std::string script = fgtest::journeyScript("newfood_share_decimal.txt", {{"OUT", out.string()}});
    ASSERT_EQ(runApp(documents, dir, script), 0);
    eng::VirtualClock clock(kNow);
    auto db = fg::dbFunctions::setUpDatabase(documents, "mydatabase.sqlite", clock);
    ASSERT_NE(db, nullptr);
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(fg::dbFunctions::loadData("lunch", rows, *db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Tea 1 on");
    EXPECT_DOUBLE_EQ(rows[0].FGS, 0.5);  // 2.5 % of 26 is 0.65
    // Lets go of the database before the folder holding its file is removed.
    db.reset();
    fs::remove_all(dir);
}
