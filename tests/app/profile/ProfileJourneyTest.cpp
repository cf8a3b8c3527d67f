/*
 * Runs the app binary twice on one documents folder, using journey scripts, and then inspects the
 * files it leaves behind. The first script fills in the profile and the second starts again on the
 * result. Afterwards the settings file is read as JSON and the tables of the copied database are
 * compared with those of the shipped one.
 */
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "../support/Journey.h"
#include "../support/TempDir.h"
#include "app/core/SettingsDefaults.h"
#include "app/store/Sqlite.h"
#include "app/store/Tables.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> tablesOf(const fs::path& file) {
    std::set<std::string> out;
    auto db = fg::SqliteDatabase::open(file);
    EXPECT_TRUE(db.has_value()) << file;
    // EXPECT_TRUE does not stop the function, so this return keeps a failed open from being
    // dereferenced below.
    if (!db) return out;
    auto st = db->prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (st.step() == fg::SqliteStatement::Step::row) out.insert(st.text(0));
    return out;
}

}  // namespace

class ProfileJourney : public fgtest::TempDirTest {
  protected:
    // Runs a journey script of tests/journeys through the app binary on `documents`; the
    // screens go to the build tree's shots folder.
    int runJourney(const std::string& name, const fs::path& documents) {
        const fs::path shots = fs::path(FG_BINARY_DIR) / "shots" / "profile-journey";
        fs::create_directories(shots);
        // Returns the result of the run, which the test requires to be 0.
        return fgtest::runScript({.binary = FG_APP_BINARY, .documents = documents}, dir_ / name,
                                 fgtest::journeyScript(name, {{"SHOTS", shots.string()}}));
    }
};

TEST_F(ProfileJourney, AFirstRunFromTheGuideToHomeThenASecondStartGoesStraightHome) {
    const fs::path documents = dir_ / "documents";
    fs::create_directories(documents);
    ASSERT_EQ(runJourney("profile-first-run.txt", documents), 0);
    // Must follow the first run: it relies on the profile stored in the same folder.
    ASSERT_EQ(runJourney("profile-second-start.txt", documents), 0);

    const auto settings = nlohmann::json::parse(fgtest::readAll(documents / "settings"));
    for (std::string_view key : fg::kDefaultedSettings) EXPECT_TRUE(settings.contains(key)) << key;
    EXPECT_EQ(settings["disclaimer"], true);
    EXPECT_EQ(settings["userFGS"], 31);
    EXPECT_EQ(settings["userSex"], "Female");
    EXPECT_EQ(settings["userEdad"], 30);
    // Weight and BMI are stored as text with one decimal, while age, height and budget are
    // numbers, so the types are checked along with the values.
    EXPECT_EQ(settings["userPeso"], "62.5");
    EXPECT_EQ(settings["userBMI"], "22.8");
    EXPECT_EQ(settings["userPesoIdeal"], "50.4 kg - 67.8 kg");
    EXPECT_EQ(settings["userEstatura"], 165);
    EXPECT_EQ(settings["typeWeight"], "kilos");
    EXPECT_EQ(settings["typeAltura"], "cm");
    EXPECT_EQ(settings["tablaFechaPeso"], nlohmann::json::parse(R"([["2/3", 62.5]])"));

    // The diary: the shipped tables as they were, and the app's own tables beside them.
    const std::set<std::string> shipped = tablesOf(fs::path(FG_RESOURCES_DIR) / "mydatabase.sqlite");
    const std::set<std::string> copied = tablesOf(documents / "mydatabase.sqlite");
    // With no shipped tables the loop below would have nothing to compare and would pass without
    // proof.
    ASSERT_FALSE(shipped.empty());
    // Checks inclusion, not equality, because the copy also holds the app's own tables.
    for (const std::string& t : shipped) EXPECT_TRUE(copied.count(t)) << t;
    for (std::string_view t : fg::kMealTables) EXPECT_TRUE(copied.count(std::string(t))) << t;
}
