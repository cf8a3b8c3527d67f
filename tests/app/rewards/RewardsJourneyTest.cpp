/*
 * Runs the real app binary headless through a scripted visit to the Rewards tab, once for each
 * combination of language, weight unit and screen size. A first short run lets the app write its
 * own settings file, which giveAWeekOfEntries() then edits and completes with foods and diary
 * rows. The journey script is a template whose @NAME@ marks are filled in for the current Road
 * before the second run on the same documents folder. The test then judges the screenshots and the
 * settings file the binary left behind.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../main/Spawn.h"
#include "../support/Journey.h"
#include "../support/TempDir.h"
#include "app/core/Translations.h"
#include "app/store/DbFunctions.h"
#include "engine/core/Clock.h"
#include "engine/display/Letterbox.h"

namespace fs = std::filesystem;

namespace {

// The same clock reading that base() passes as --now, so rows dated back from it lie in the
// binary's past.
constexpr int64_t kNow = 1772701200;  // Thursday 2026-03-05 09:00 UTC

std::string readAll(const fs::path& p) {
    // A file that can't be opened gives an empty string rather than an error, which is why the
    // test checks that the script isn't empty.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeAll(const fs::path& p, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // binary is started on it.
    std::ofstream(p, std::ios::binary) << text;
}
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search starts again from the front after each replacement, so `to` must not contain
    // `from`, or the loop would never end.
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
}

struct Road {
    std::string language;
    std::string weightType;
    int pixelWidth, pixelHeight;
};

class RewardsJourney : public fgtest::TempDirTest, public ::testing::WithParamInterface<Road> {
  protected:
    // Both runs share these arguments and add their own --script. The documents folder has to be
    // the same one, since the second run continues from what the first run and the seeding left
    // there.
    std::vector<std::string> base(const fs::path& docs) const {
        return {FG_APP_BINARY,
                "--headless",
                "--documents",
                docs.string(),
                "--resources",
                FG_RESOURCES_DIR,
                "--now",
                "2026-03-05T09:00:00",
                "--pixels",
                std::to_string(GetParam().pixelWidth) + "x" + std::to_string(GetParam().pixelHeight),
                "--interface-language",
                GetParam().language};
    }
};

// A person with a week of entries: counters, achievements and five weights as the app kept them.
void giveAWeekOfEntries(const fs::path& docs, const Road& run) {
    // Needs the file from an earlier run of the app: parsing an empty text throws.
    auto s = nlohmann::json::parse(readAll(docs / "settings"));
    s["disclaimer"] = true;
    s["userFGS"] = 31;
    s["userPeso"] = "70.5";
    s["userPesoLibras"] = 155.4;
    s["userEstatura"] = 165;
    s["typeWeight"] = run.weightType;
    s["userDefinedLanguage"] = run.language;
    // Raises the first letter of the language: "en" gives "foodsEn" and "de" gives "foodsDe". This
    // holds for lower-case ASCII codes only.
    s["foodTableName"] =
        "foods" + std::string(1, static_cast<char>(run.language[0] - 'a' + 'A')) + run.language.substr(1);
    // The last pair is today's and agrees with userPeso above. The test reads it again at index 4
    // when the binary has finished.
    s["tablaFechaPeso"] =
        nlohmann::json::parse(R"([["27/2", 72.4], ["1/3", 71.8], ["2/3", 71.0], ["4/3", 70.9],
                                                     ["5/3", 70.5]])");
    s["nFoods"] = 23;
    s["timesPeriod"] = {6, 5, 5, 2, 3};
    s["nFullDays"] = 4;
    // Agrees with the badge counts, 6 + 3, and with the nine achievement numbers marked as
    // completed below.
    s["nAchievements"] = 9;
    s["badges"] = {6, 3, 0, 0, 0};
    s["mostRecentAchievement"] = "Log 3 full days";
    // Achievement numbers start at 1 and the stored array at 0, hence n - 1.
    for (int n : {1, 2, 3, 4, 5, 6, 10, 12, 9}) s["achievements"][n - 1]["isCompleted"] = true;
    // Yesterday is the last day with a breakfast and a lunch, so today's first ones are due.
    for (int p : {0, 1}) s["tLastFood"][p]["day"] = 4;
    writeAll(docs / "settings", s.dump());
    writeAll(docs / "foods", R"({"breakfast": [["Toast", 2, "assets/icons/food/apple.png", 0]],
        "lunch": [["Salad", 3, "assets/icons/food/soup.png", 0]], "dinner": [], "snack": [], "exercise": []})");
    eng::VirtualClock clock(kNow);
    auto db = fg::dbFunctions::setUpDatabase(docs, "mydatabase.sqlite", clock);
    ASSERT_NE(db, nullptr);
    // Day 1 is 4 March and day 6 is 27 February. The breakfast falls at 09:00 and the dinner 36000
    // seconds, or ten hours, later at 19:00, so no row lands on today.
    for (int day = 1; day <= 6; ++day) {
        ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel(
            "breakfast", "Toast", 2, "assets/icons/food/apple.png", kNow - day * 86400, *db));
        ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel("dinner", "Soup", 4, "assets/icons/food/soup.png",
                                                          kNow - day * 86400 + 36000, *db));
    }
}

}  // namespace

// The binary on the Rewards tab's road: the hint, the books and the tips switch, the achievements
// list to its bottom and back, the weight chart, then a breakfast without a tip and a lunch with
// one. The shots stay in the build tree to be looked at.
TEST_P(RewardsJourney, TheRewardsRoadThroughTheBinary) {
    const Road& run = GetParam();
    const fs::path docs = dir_ / "documents";
    fs::create_directories(docs);
    // This run only has to start and stop, so that the app creates its settings file before the
    // seeding opens it.
    std::ofstream(dir_ / "quit.txt") << "wait 200\nquit\n";
    auto first = base(docs);
    first.insert(first.end(), {"--script", (dir_ / "quit.txt").string()});
    ASSERT_EQ(runToEnd(first), 0);
    giveAWeekOfEntries(docs, run);

    // The texts put into the script come from the same resources folder the binary is given, in
    // the language of this road.
    const auto t = fg::Translations::load(fs::path(FG_RESOURCES_DIR) / "translations.json");
    // Gives each road a shots folder of its own, such as "en-kilos-640x960".
    const std::string name = run.language + "-" + run.weightType + "-" + std::to_string(run.pixelWidth) +
                             "x" + std::to_string(run.pixelHeight);
    const fs::path out = fgtest::freshShotsFolder(fs::path("rewards") / name);
    std::string script = readAll(fs::path(FG_SOURCE_DIR) / "tests/journeys/rewards.txt");
    ASSERT_FALSE(script.empty());
    replaceAll(script, "@OUT@", out.string());
    // Only the first 12 bytes of the hint's text go into the script.
    replaceAll(script, "@HINT@", t.get("Unlock badges helper", run.language).substr(0, 12));
    replaceAll(script, "@BACK@", t.get("Back", run.language));
    replaceAll(script, "@SWITCHY@", "203");
    replaceAll(script, "@BACKY@", "32");
    replaceAll(script, "@BUTTONSY@", "251");
    replaceAll(script, "@TIPSOFF@", t.get("Tips off", run.language));
    replaceAll(script, "@TIPSON@", t.get("1 tip per period", run.language));
    // Only the 640x1136 screen uses 480. These are the same two heights that weightChartPlace()
    // gives for its button row.
    replaceAll(script, "@GREATY@", run.pixelHeight == 1136 && run.pixelWidth == 640 ? "480" : "440");
    writeAll(dir_ / "rewards.txt", script);
    auto args = base(docs);
    args.insert(args.end(), {"--script", (dir_ / "rewards.txt").string()});
    ASSERT_EQ(runToEnd(args), 0);
    for (const char* shot :
         {"01-rewards-hint.png", "02-rewards.png", "03-books.png", "04-tips-off.png",
          "05-buttons-and-statistics.png", "06-list-top.png", "07-list-bottom.png", "08-list-back-at-top.png",
          "09-chart.png", "10-breakfast-without-tip.png", "11-tips-on.png", "12-lunch-with-tip.png"})
        EXPECT_GT(fs::file_size(out / shot), 1000u) << shot;

    // Neither flag below is written by the seeding, and both are read from disk after the binary
    // has ended, so they show what was really saved.
    const auto s = nlohmann::json::parse(readAll(docs / "settings"));
    EXPECT_EQ(s["tipsEnabled"], true);
    EXPECT_EQ(s["dedoRewards"], true);
    // The chart changed nothing of the history, in either unit.
    EXPECT_EQ(s["tablaFechaPeso"][4], nlohmann::json::parse(R"(["5/3", 70.5])"));
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardsJourney,
                         ::testing::Values(Road{"en", "kilos", 640, 960}, Road{"es", "libras", 640, 960},
                                           Road{"de", "kilos", 1080, 1920}, Road{"fr", "libras", 640, 1136}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the parts are joined with "_" and not with the "-" of the
                             // shots folder. They must also differ from each other, as in
                             // "en_kilos_640x960".
                             return info.param.language + "_" + info.param.weightType + "_" +
                                    std::to_string(info.param.pixelWidth) + "x" +
                                    std::to_string(info.param.pixelHeight);
                         });
