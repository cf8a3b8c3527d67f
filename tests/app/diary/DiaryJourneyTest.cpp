#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "../support/Journey.h"
#include "../support/TempDir.h"
#include "app/core/App.h"
#include "app/store/DbFunctions.h"
#include "engine/core/Clock.h"

namespace fs = std::filesystem;

namespace {
void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}
}  // namespace

class DiaryJourney : public fgtest::TempDirTest {};

// The binary on the diary's road: an item logged from the breakfast list, "+1" on yesterday, the
// calendar picking a day of last month, an entry deleted. The shots stay in the build tree to be
// looked at.
TEST_F(DiaryJourney, TheDiarysRoadThroughTheBinary) {
    const fs::path documents = dir_ / "documents";
    fs::create_directories(documents);
    // A profile with tips off and a seen diary hint; one recent breakfast item.
    writeAll(
        documents / "settings",
        R"({"disclaimer": true, "userFGS": 40, "tipsEnabled": false, "dedoDiario": true, "bocataCalendar": true, "bocataStarter": true})");
    writeAll(documents / "foods",
             R"({"breakfast": [["Apple", 2, "assets/icons/food/apple.png", 0]], "lunch": [], "dinner": [],
                 "snack": [], "exercise": []})");
    const fs::path out = fgtest::freshShotsFolder("diary");
    const std::string script = fgtest::journeyScript("diary.txt", {{"OUT", out.string()}});
    ASSERT_FALSE(script.empty());
    const int code =
        fgtest::runScript({.binary = FG_APP_BINARY, .documents = documents, .now = "2026-03-05T09:00:00"},
                          dir_ / "diary.txt", script);
    ASSERT_EQ(code, 0);
    for (const char* shot : {"01-breakfast-list.png", "02-diary-today.png", "03-another-day.png",
                             "04-trip-list.png", "05-diary-yesterday.png", "06-calendar.png",
                             "07-diary-last-month.png", "08-delete-mode.png", "09-deleted.png"})
        EXPECT_GT(fs::file_size(out / shot), 1000u) << shot;

    // What the journey stored: two breakfasts, today's deleted, yesterday's kept at yesterday.
    eng::VirtualClock clock(0);
    auto db = fg::dbFunctions::setUpDatabase(documents, "mydatabase.sqlite", clock);
    ASSERT_NE(db, nullptr);
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(fg::dbFunctions::loadData("breakfast", rows, *db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Apple");
    EXPECT_EQ(fg::localDate(rows[0].introDate).day, 4);
}
