/*
 * Runs the built app as a separate process and checks what it leaves on disk. A first run creates
 * the default files, the test edits them while no app is running, and a scripted second run logs a
 * recent item from the breakfast list. The database and settings are then opened directly to
 * confirm the entry.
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

// Given to the app as text, while the test compares with kNow below; the two must be changed
// together.
constexpr const char* kNowText = "2026-03-02T09:00:00";
constexpr int64_t kNow = 1772442000;  // the same moment in UTC, the tests' zone

// Returns the app's exit code, 0 on success. The script file lies in `dir`, beside the documents
// folder and not inside it.
int runApp(const fs::path& documents, const fs::path& dir, const std::string& script) {
    return fgtest::runScript({.binary = FG_APP_BINARY, .documents = documents, .now = kNowText},
                             dir / "journey.txt", script);
}

}  // namespace

class Journey : public fgtest::TempDirTest {};

TEST_F(Journey, ARecentItemIsLoggedAgainFromTheBreakfastList) {
    const fs::path documents = dir_ / "documents";
    fs::create_directories(documents);
    // The first start writes the defaults; then the profile and the recent list are put in place.
    ASSERT_EQ(runApp(documents, dir_, "quit\n"), 0);
    {
        auto settings = eng::KeyValueBox::open(documents, "settings");
        settings.set("disclaimer", true);
        // Tips off, as someone who turned them off: an entry goes straight on to the diary.
        settings.set("tipsEnabled", false);
        settings.set("userFGS", 40);
        settings.set("bocataStarter", true);
        ASSERT_TRUE(settings.save());
        auto foods = eng::KeyValueBox::open(documents, "foods");
        nlohmann::json list = nlohmann::json::array();
        // Toast comes first in the list and is the item the script logs. Coffee is there to show
        // that only the tapped item is logged.
        for (const auto& [label, fgs] :
             {std::pair{"Toast with olive oil 2 slices", 3.5}, std::pair{"Coffee 1 cup", 0.5}})
            list.push_back(fg::toJson({label, fgs, "assets/icons/food/apple.png", kNow - 86400}));
        foods.set("breakfast", list);
        ASSERT_TRUE(foods.save());
    }
    const fs::path out = fgtest::freshShotsFolder("breakfast_recent");  // kept to look at
    ASSERT_EQ(runApp(documents, dir_, fgtest::journeyScript("breakfast_recent.txt", {{"OUT", out.string()}})),
              0);
    EXPECT_TRUE(fs::exists(out / "home.png"));
    EXPECT_TRUE(fs::exists(out / "breakfast.png"));
    EXPECT_TRUE(fs::exists(out / "diary.png"));

    eng::VirtualClock clock(kNow);
    auto db = fg::dbFunctions::setUpDatabase(documents, "mydatabase.sqlite", clock);
    ASSERT_NE(db, nullptr);
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(fg::dbFunctions::loadData("breakfast", rows, *db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Toast with olive oil 2 slices");
    EXPECT_EQ(rows[0].FGS, 3.5);
    // The app's clock may move on while the script runs, so the entry can be later than kNow but
    // not earlier.
    EXPECT_GE(rows[0].introDate, kNow);
    const auto settings = eng::KeyValueBox::open(documents, "settings");
    // Logging a recent item raises the stored food count from nothing to 1.
    EXPECT_EQ(settings.getNumber("nFoods", 0), 1);
}
