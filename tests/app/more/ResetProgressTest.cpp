/*
 * Tests the reset and the language change directly on files in a temporary folder, without the
 * app. The fixture builds a used profile on disk and keeps the bytes of both boxes, so that a
 * failed reset can be compared with the state before it. A reset has to replace the diary in the
 * database and the boxes beside it together; the failure tests block it at different stages and
 * expect all of the old state back. Results are read from newly opened boxes, which shows what was
 * really saved.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "../support/TempDir.h"
#include "app/achievements/AchievementTable.h"
#include "app/core/Translations.h"
#include "app/more/LanguageChange.h"
#include "app/more/ResetProgress.h"
#include "app/store/DatabaseCopy.h"
#include "app/store/DbFunctions.h"
#include "app/store/Tables.h"
#include "engine/core/Clock.h"
#include "engine/native/KeyValueBox.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kNow = 1772445600;  // 2026-03-02 10:00 UTC

// Binary mode keeps the bytes as they are, so two results can be compared exactly. A file that
// cannot be opened gives an empty string, not an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A documents folder as a user leaves it: the shipped database with a diary and an own food,
// a settings box with a profile and progress, a foods box with recent items.
class ResetProgressTest : public fgtest::TempDirTest {
  protected:
    // The order matters: the folder comes first, then the copy of the database in it, then the
    // connection, then the tables that the entries go into. The translations are loaded early
    // because the own food is stored under a translated type.
    void SetUp() override {
        TempDirTest::SetUp();
        translations_ = fg::Translations::load(fs::path(FG_RESOURCES_DIR) / "translations.json");
        ASSERT_TRUE(fg::ensureDatabaseCopy(fs::path(FG_RESOURCES_DIR) / "mydatabase.sqlite",
                                           dir_ / "mydatabase.sqlite", 0)
                        .ok());
        db_ = fg::dbFunctions::setUpDatabase(dir_, "mydatabase.sqlite", clock_);
        ASSERT_NE(db_, nullptr);
        for (std::string_view t : fg::kMealTables) ASSERT_TRUE(fg::dbFunctions::createTable(t, *db_));
        ASSERT_TRUE(
            fg::dbFunctions::insertData("breakfast", "Toast", 3, "assets/icons/food/muffin.png", *db_));
        ASSERT_TRUE(fg::dbFunctions::insertData("exercise", "Walk", 2, "assets/icons/sport/walk.png", *db_));
        ASSERT_TRUE(fg::dbFunctions::insertFood("foodsEn", "Granny's soup",
                                                translations_.get("Entered by the user", "en"),
                                                "assets/icons/food/tray.png", 1, "se", "1", 4, *db_));
        auto settings = eng::KeyValueBox::open(dir_, "settings");
        settings.set("userDefinedLanguage", "en");
        settings.set("foodTableName", "foodsEn");
        // These values all differ from those of a fresh start (true against false, 38 and 12
        // against 0), so a value carried over by the reset cannot go unnoticed.
        settings.set("disclaimer", true);
        settings.set("userFGS", 38);
        settings.set("nFoods", 12);
        settings.set("userPeso", "71.5");
        // One completed record is enough here: the reset must put the full list of 40 in its
        // place, not just clear the marks of the records it finds.
        settings.set("achievements",
                     nlohmann::json::array(
                         {{{"name", "Enter a breakfast"}, {"isCompleted", true}, {"reward", 0.02}}}));
        ASSERT_TRUE(settings.save());
        auto foods = eng::KeyValueBox::open(dir_, "foods");
        foods.set("breakfast", nlohmann::json::array({nlohmann::json::array({"Toast", 3, "x.png", 0})}));
        ASSERT_TRUE(foods.save());
        // Taken only after both saves, because the comparison is with the files on disk and not
        // with the boxes in memory.
        settingsBefore_ = readAll(dir_ / "settings");
        foodsBefore_ = readAll(dir_ / "foods");
    }

    size_t rows(const char* table) {
        std::vector<fg::DiaryEntry> list;
        // A function that returns a value cannot use a fatal assertion, so a failed load is
        // reported here and the count is still returned.
        EXPECT_TRUE(fg::dbFunctions::loadData(table, list, *db_));
        return list.size();
    }
    // The reset works on the fixture's own open connection, so the tests see its effect through
    // db_ without opening the database again.
    fg::ResetOutcome reset(const char* interfaceLanguage = "en", const char* localeLanguage = "en") {
        return fg::resetProgress(*db_, dir_, translations_, interfaceLanguage, localeLanguage, kNow);
    }
    // The boxes are compared byte for byte, so even a rewrite with the same values in another
    // order would count as a change. The two tables are the ones SetUp filled with one row each.
    void expectNothingChanged() {
        EXPECT_EQ(rows("breakfast"), 1u);
        EXPECT_EQ(rows("exercise"), 1u);
        EXPECT_EQ(readAll(dir_ / "settings"), settingsBefore_);
        EXPECT_EQ(readAll(dir_ / "foods"), foodsBefore_);
    }

    // Declared before db_, which was set up with it: members are destroyed in reverse order, so
    // the clock outlives the database object.
    eng::VirtualClock clock_{kNow};
    fg::Translations translations_;
    std::unique_ptr<fg::Db> db_;
    std::string settingsBefore_, foodsBefore_;
};

TEST_F(ResetProgressTest, startsOverWithAnEmptyDiaryFreshBoxesAndTheOwnFoodsKept) {
    const fg::ResetOutcome r = reset();
    ASSERT_TRUE(r.ok) << r.failure;
    // The copy into a string supplies the terminating zero that a string_view does not promise. It
    // lives until the end of the statement, long enough for the call.
    for (std::string_view t : fg::kMealTables) EXPECT_EQ(rows(std::string(t).c_str()), 0u) << t;
    // The tables are made again and take entries as before.
    EXPECT_TRUE(fg::dbFunctions::insertData("lunch", "Rice", 2, "x.png", *db_));

    const auto settings = eng::KeyValueBox::open(dir_, "settings");
    // The defaults here are values a correct reset would not store, true or -1, so a missing key
    // fails just like a wrong one.
    EXPECT_FALSE(settings.getBool("disclaimer", true));
    EXPECT_EQ(settings.getNumber("userFGS", -1), 0);
    EXPECT_EQ(settings.getNumber("nFoods", -1), 0);
    // SetUp never stores this hour, so the 16 must come from the reset itself.
    EXPECT_EQ(settings.getNumber("notificationHour", -1), 16);
    // A key that a fresh profile lacks has to be gone, not emptied, so the old box may not simply
    // be updated in place.
    EXPECT_FALSE(settings.has("userPeso"));
    EXPECT_FALSE(settings.has("tipsEnabled"));
    const auto& achievements = *settings.find("achievements");
    ASSERT_EQ(achievements.size(), 40u);
    for (const auto& a : achievements) EXPECT_FALSE(a["isCompleted"].get<bool>());

    const auto foods = eng::KeyValueBox::open(dir_, "foods");
    for (std::string_view t : fg::kMealTables) {
        ASSERT_NE(foods.find(t), nullptr) << t;
        EXPECT_TRUE(foods.find(t)->empty()) << t;
    }
    const auto own =
        fg::dbFunctions::searchFoodType(translations_.get("Entered by the user", "en"), "foodsEn", *db_);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].name, "Granny's soup");
    // A folder left behind would stand in the way of the next reset, so success includes removing
    // it.
    EXPECT_FALSE(fs::exists(dir_ / fg::kResetStagingFolder));
}

TEST_F(ResetProgressTest, theLanguageIsChosenAnewFromTheDevice) {
    struct Case {
        const char *interfaceLanguage, *localeLanguage, *language, *table;
    };
    const Case cases[] = {
        {"pt", "pt", "pt", "foodsPt"}, {"xx", "de", "de", "foodsDe"}, {"xx", "yy", "en", "foodsEn"}};
    // The resets follow one another on the same folder: the second starts from the Portuguese
    // profile that the first one left, the third from the German one. Each must go by the device's
    // languages and not by the stored one.
    for (const Case& c : cases) {
        const fg::ResetOutcome r = reset(c.interfaceLanguage, c.localeLanguage);
        ASSERT_TRUE(r.ok) << r.failure;
        EXPECT_STREQ(r.language.language, c.language);
        const auto settings = eng::KeyValueBox::open(dir_, "settings");
        EXPECT_EQ(settings.getString("userDefinedLanguage", ""), c.language);
        EXPECT_EQ(settings.getString("foodTableName", ""), c.table);
        EXPECT_EQ((*settings.find("achievements"))[0]["name"],
                  translations_.get("Enter a breakfast", c.language));
    }
}

TEST_F(ResetProgressTest, aDatabaseThatAnotherWriterHoldsChangesNothing) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "mydatabase.sqlite").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes SQLite's write lock at once, without any change being made. Only one
    // connection can hold it, so the reset is refused when it tries to write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const fg::ResetOutcome r = reset();
    // The outcome is kept and the other connection closed before anything is checked, so a failing
    // check cannot leave the lock in place.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(r.ok);
    expectNothingChanged();
}

TEST_F(ResetProgressTest, aFileInTheWayOfTheNewBoxesChangesNothingAndIsLeftAlone) {
    std::ofstream(dir_ / fg::kResetStagingFolder) << "not ours";
    const fg::ResetOutcome r = reset();
    EXPECT_FALSE(r.ok);
    expectNothingChanged();
    // The reset may clear away its own folder but not a file it did not make, so the content must
    // survive the failed attempt.
    EXPECT_EQ(readAll(dir_ / fg::kResetStagingFolder), "not ours");
}

TEST_F(ResetProgressTest, aCommitThatFailsPutsTheOldBoxesBack) {
    // A reader in the middle of a read keeps its lock, so the emptied diary cannot be committed
    // after the new boxes are already in place.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "mydatabase.sqlite").c_str(), &other), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT name FROM breakfast", -1, &read, nullptr), SQLITE_OK);
    // The step has to return a row, which the breakfast entry from SetUp provides. A select that
    // had run to its end would give its lock back, and the commit would go through.
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    const fg::ResetOutcome r = reset();
    // The statement must be finalized before the close, since sqlite3_close refuses a connection
    // that still has one open.
    sqlite3_finalize(read);
    sqlite3_close(other);
    EXPECT_FALSE(r.ok);
    // The word shows that the reset got as far as the commit. A failure at an earlier step would
    // also change nothing, but would not test the return of the old boxes.
    EXPECT_NE(r.failure.find("commit"), std::string::npos) << r.failure;
    expectNothingChanged();
    EXPECT_FALSE(fs::exists(dir_ / fg::kResetStagingFolder));
}

TEST_F(ResetProgressTest, aLanguageChangeRenamesTheFortyAchievementsInTheSameSave) {
    auto settings = eng::KeyValueBox::open(dir_, "settings");
    settings.set("mostRecentAchievement", "Enter a breakfast");
    nlohmann::json list = nlohmann::json::array();
    // The records go in by the order of the table, since a record's place in the list, and not its
    // name, ties it to its achievement. Only number 1 is completed, so a mark that moved to
    // another record would show.
    for (const auto& a : fg::kAchievements)
        list.push_back({{"name", translations_.get(a.nameKey, "en")},
                        {"isCompleted", a.number == 1},
                        {"reward", a.points / 100.0}});
    settings.set("achievements", list);
    ASSERT_TRUE(settings.save());

    const fg::LanguagePair italian{"it", "foodsIt"};
    ASSERT_TRUE(fg::changeLanguage(settings, italian, translations_));
    // Opened again from disk, because the box in memory would show the new names even if they had
    // not been saved.
    const auto saved = eng::KeyValueBox::open(dir_, "settings");
    EXPECT_EQ(saved.getString("userDefinedLanguage", ""), "it");
    EXPECT_EQ(saved.getString("foodTableName", ""), "foodsIt");
    const auto& names = *saved.find("achievements");
    for (const auto& a : fg::kAchievements) {
        // Numbers count from 1 and the list from 0, so achievement 1 is at index 0 and achievement
        // 40 at index 39.
        const auto& record = names[static_cast<size_t>(a.number - 1)];
        EXPECT_EQ(record["name"], translations_.get(a.nameKey, "it")) << a.number;
        // Only the name may change with the language; the mark and the reward stay with their
        // record.
        EXPECT_EQ(record["isCompleted"].get<bool>(), a.number == 1);
        EXPECT_DOUBLE_EQ(record["reward"].get<double>(), a.points / 100.0);
    }
    // What was stored in the earlier language stays in it.
    EXPECT_EQ(saved.getString("mostRecentAchievement", ""), "Enter a breakfast");

    // The same language again rewrites the names, unchanged.
    const std::string before = readAll(dir_ / "settings");
    ASSERT_TRUE(fg::changeLanguage(settings, italian, translations_));
    // Equal bytes show that a repeated change adds nothing and reorders nothing in the file.
    EXPECT_EQ(readAll(dir_ / "settings"), before);
}

}  // namespace
