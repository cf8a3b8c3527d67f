/*
 * Starts the app headlessly on a temporary documents folder and checks what it leaves there and
 * how a later start treats it. Each test builds an AppHarness on dir_, the only state that passes
 * from one start to the next, and reads the app, its scene or the files. Where a test needs two
 * starts, the first harness stands in a block of its own, so it is destroyed before the folder is
 * changed or opened again. The clock is passed in, so "the next day" is kNow + 86400.
 */
#include <fstream>
#include <iterator>

#include "../support/AppHarness.h"
#include "../support/DamagedDatabase.h"
#include "../support/TempDir.h"
#include "app/core/Format.h"
#include "app/store/DbFunctions.h"
#include "app/ui/Chrome.h"
#include "engine/display/Text.h"
#include "engine/net/RecordingHttpClient.h"

namespace fs = std::filesystem;

namespace {
// Reads the whole file unformatted, so whitespace, zero bytes and line ends compare as they are on
// disk. A file that cannot be opened gives an empty string.
std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
constexpr int64_t kNow = 1772361000;  // 2026-03-01 10:30 UTC
}  // namespace

class StartUp : public fgtest::TempDirTest {};

TEST_F(StartUp, AFirstStartWritesTheDefaultsAndCopiesTheShippedDatabaseWhole) {
    {
        // The interface language is "fr" and the locale language "es", two different codes, so the
        // result shows which one the app settles on.
        fgtest::AppHarness h(dir_, kNow, "fr", "es");
        fg::App& app = h.app();
        EXPECT_EQ(app.language, "es");  // the order of the codes decides
        EXPECT_EQ(app.settingsBox.getString("foodTableName", ""), "foodsEs");
        EXPECT_EQ(app.settings.number("userFGS"), 0);
        EXPECT_FALSE(app.settings.flag("disclaimer"));
        EXPECT_DOUBLE_EQ(app.services.audio->volume(), 0.4);
        ASSERT_NE(app.db, nullptr);
        // The pointer is tested before is_array(), so a missing period fails with its name instead
        // of being dereferenced.
        for (const char* period : {"breakfast", "lunch", "dinner", "snack", "exercise"})
            EXPECT_TRUE(app.foodBox.find(period) && app.foodBox.find(period)->is_array()) << period;
        EXPECT_TRUE(app.chrome.tabBar.alive());
        EXPECT_EQ(app.sceneState.backButton->label(), "Atrás");  // labelled once, in the start's language
    }
    EXPECT_TRUE(fs::exists(dir_ / "settings"));
    EXPECT_TRUE(fs::exists(dir_ / "foods"));
    // The shipped tables are there unchanged: the first bytes of the copy match the shipped file's header.
    EXPECT_EQ(bytes(dir_ / "mydatabase.sqlite").substr(0, 16),
              bytes(fs::path(FG_RESOURCES_DIR) / "mydatabase.sqlite").substr(0, 16));
    // It comes with the app's own tables, so the copy is the shipped file byte for byte.
    EXPECT_EQ(bytes(dir_ / "mydatabase.sqlite"), bytes(fs::path(FG_RESOURCES_DIR) / "mydatabase.sqlite"));
}

// A diary an older version left without some of the app's objects gets them at the next start,
// its entries kept.
TEST_F(StartUp, ALaterStartMakesWhatAnOlderDiaryLacks) {
    {
        fgtest::AppHarness first(dir_, kNow);
        ASSERT_TRUE(fg::dbFunctions::insertData("lunch", "Rice", 3, "b.png", *first.app().db));
    }
    // Only "lunch" keeps its table, so its row can be looked for afterwards. Dropping the table
    // "snack" also drops the index snack_byDate in SQLite, which is why the query below asks for
    // five names after four drops.
    fgtest::runSql(
        dir_ / "mydatabase.sqlite",
        "DROP INDEX lunch_byName; DROP TRIGGER dinner_dayAdded; DROP TABLE foods; DROP TABLE snack");
    fgtest::AppHarness second(dir_, kNow + 86400);
    fg::Db& db = *second.app().db;
    // Sorted by name and not by the joined text, so "trigger dinner_dayAdded" comes before "table
    // foods". An object that was not made again is simply absent from the list and shows up in the
    // comparison.
    auto stmt = db.sql.prepare(
        "SELECT type || ' ' || name FROM sqlite_master WHERE name IN "
        "('lunch_byName', 'dinner_dayAdded', 'foods', 'snack', 'snack_byDate') ORDER BY name");
    std::vector<std::string> found;
    while (stmt.step() == fg::SqliteStatement::Step::row) found.push_back(stmt.text(0));
    EXPECT_EQ(found, (std::vector<std::string>{"trigger dinner_dayAdded", "table foods", "index lunch_byName",
                                               "table snack", "index snack_byDate"}));
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(fg::dbFunctions::loadData("lunch", rows, db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Rice");
}

TEST_F(StartUp, LaterStartsKeepTheLanguageChosenFirstAndTheDiaryCopy) {
    { fgtest::AppHarness first(dir_, kNow, "de", "de"); }
    const auto size = fs::file_size(dir_ / "mydatabase.sqlite");
    // Both codes now say "it", so a start that worked out the language afresh would no longer give
    // "de".
    fgtest::AppHarness second(dir_, kNow + 86400, "it", "it");
    EXPECT_EQ(second.app().language, "de");
    EXPECT_EQ(fs::file_size(dir_ / "mydatabase.sqlite"), size);
}

TEST_F(StartUp, TheVolumeKeysStepInTenthsWithinZeroToOneWithoutSavingTheSetting) {
    fgtest::AppHarness h(dir_, kNow);
    // From 0.4, seven steps of a tenth would reach 1.1; the sixth arrives at 1.0 and the seventh
    // must stay there.
    for (int i = 0; i < 7; ++i) h.run("key volumeUp\n");
    EXPECT_DOUBLE_EQ(h.app().services.audio->volume(), 1.0);
    // Twelve steps from 1.0 would end at -0.2, so the last two press against the lower limit.
    for (int i = 0; i < 12; ++i) h.run("key volumeDown\n");
    EXPECT_DOUBLE_EQ(h.app().services.audio->volume(), 0.0);
    EXPECT_DOUBLE_EQ(h.app().settings.number("volume"), 0.4);
}

TEST_F(StartUp, TheConfigurationOfTheDocumentsFolderOverridesTheShippedOneAndReachesTheApp) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the harness starts the app. It leaves webPage out on purpose for the check of the
    // fallback below.
    std::ofstream(dir_ / "forkgauge-config.json")
        << R"({"reportServer": "http://127.0.0.1:9", "twitterAccountId": "42", "supportEmail": "help@example.org"})";
    fgtest::AppHarness h(dir_, kNow);
    const fg::AppConfig& c = h.app().config;
    EXPECT_EQ(c.reportServer, "http://127.0.0.1:9");
    EXPECT_EQ(c.twitterAccountId, "42");
    EXPECT_EQ(c.supportEmail, "help@example.org");
    EXPECT_EQ(c.webPage, fg::AppConfig{}.webPage);  // from the shipped file
    // The headless app keeps the real network client.
    EXPECT_EQ(dynamic_cast<eng::RecordingHttpClient*>(h.app().services.http.get()), nullptr);
}

// A settings box cut short (or not JSON at all) is kept aside, never deleted, and the person is
// told where before the first-run guide opens; the foods box likewise.
TEST_F(StartUp, AnUnreadableBoxIsKeptAsideAndToldBeforeTheGuideOpens) {
    // Takes the text of a good settings file, saved first so that the disk has it. The checks in
    // the lambda are EXPECT because ASSERT returns without a value and cannot stand in a function
    // that returns a string.
    const std::string full = [&] {
        fgtest::AppHarness first(dir_, kNow);
        first.app().settingsBox.set("userFGS", 26);
        EXPECT_TRUE(first.app().settingsBox.save());
        std::ifstream in(dir_ / "settings");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    // Three kinds of damage: JSON cut in half, bytes that are not JSON, and valid JSON that is an
    // array where a box holds keys. The length 9 is given because the second string begins with a
    // zero byte, at which a plain C string would end.
    for (const std::string& broken :
         {full.substr(0, full.size() / 2), std::string("\x00\x01garbage", 9), std::string("[1, 2, 3]")}) {
        std::ofstream(dir_ / "settings", std::ios::binary | std::ios::trunc) << broken;
        fgtest::AppHarness h(dir_, kNow);
        // Only the file name is kept, since the alert shows the name and not the path; an empty
        // one means that nothing was set aside.
        const std::string kept = h.app().settingsBox.setAside().filename().string();
        ASSERT_FALSE(kept.empty());
        std::ifstream keptFile(dir_ / kept, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(keptFile), std::istreambuf_iterator<char>()),
                  broken)
            << "kept as it was";
        const eng::Text* title = h.script().findText(h.app().tr("Could not read"));
        const eng::Text* message = h.script().findText(fg::breakableFileName(kept));
        ASSERT_TRUE(title && message);
        // y grows downwards, so the title's bottom edge, t.y + t.height, may at most touch the
        // message's top.
        const eng::Bounds t = title->contentBounds(), m = message->contentBounds();
        EXPECT_LE(t.y + t.height, m.y) << "the alert's title lies above its message, not over it";
        EXPECT_EQ(h.scene(), "startGuide");
        // The three rounds share one folder; without this the next one would start beside the file
        // kept by this one.
        std::filesystem::remove(dir_ / kept);
    }
}
