/*
 * Builds the shipped SQLite database from a fixture folder of source files and checks it by
 * reading it back. buildShippedDatabase takes its sources and output path from the fixture and
 * returns a report, whose errors are checked before the file is read. The tests cover the schema,
 * the stored rows, byte-for-byte repeatability and what is left on disk when a source is refused.
 * For the tables that ship empty, the app's own start-up code supplies the expected schema.
 */
#include "tools/build_database/DatabaseBuild.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FixtureFolder.h"
#include "SqliteReader.h"
#include "app/store/DatabaseCheck.h"
#include "app/store/DbFunctions.h"

using fg::tools::buildShippedDatabase;

namespace {

// The order counts: the schema test compares it with the order of the tables in the file.
const std::vector<std::string> kFoodTables = {"foodsEn", "foodsEs", "foodsDe",
                                              "foodsFr", "foodsIt", "foodsPt"};

std::vector<std::string> columnsOf(const SqliteReader& db, const std::string& table) {
    std::vector<std::string> out;
    for (const auto& row : db.rows("SELECT name, type FROM pragma_table_info(?)", {table}))
        out.push_back(row[0] + " " + row[1]);
    return out;
}

// Every object of a database but the shipped tables, with its statement, in name order.
std::vector<std::vector<std::string>> appObjectsOf(const SqliteReader& db) {
    std::vector<std::string> shipped = kFoodTables;
    shipped.insert(shipped.end(), {"foodTips", "exerciseTips"});
    std::vector<std::vector<std::string>> out;
    // SQLite keeps a NULL statement for the indexes it makes by itself, hence IFNULL. The filter
    // goes by the object's own name, not its table, so an index on a food table would stay in and
    // show as a difference from the fresh diary.
    for (auto& row : db.rows("SELECT type, name, tbl_name, IFNULL(sql, '') FROM sqlite_master ORDER BY name"))
        if (std::find(shipped.begin(), shipped.end(), row[1]) == shipped.end()) out.push_back(std::move(row));
    return out;
}

}  // namespace

TEST(DatabaseBuild, WritesTheFoodAndTipTablesWithTheirColumnsInOrderAndTheAppsOwnTablesEmpty) {
    FixtureFolder fixture;
    const auto report = buildShippedDatabase(fixture.inputs());
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_TRUE(report.warnings.empty());
    SqliteReader db(fixture.root() / "mydatabase.sqlite");
    std::vector<std::string> expectedTables = kFoodTables;
    expectedTables.push_back("foodTips");
    expectedTables.push_back("exerciseTips");
    std::vector<std::string> tables =
        db.column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    // The shipped tables must come first; the app's own tables follow and are cut off here. The
    // min keeps a list that is too short from being padded with empty names.
    tables.resize(std::min(tables.size(), expectedTables.size()));
    EXPECT_EQ(tables, expectedTables);

    // The rest is what start-up makes in an empty diary, statement for statement, and holds no row.
    const std::filesystem::path fresh = fixture.root() / "fresh.sqlite";
    {
        // The inner block closes the fresh diary before its file is read below.
        auto sql = fg::SqliteDatabase::open(fresh);
        ASSERT_TRUE(sql);
        eng::VirtualClock clock;
        fg::Db diary{std::move(*sql), &clock};
        ASSERT_TRUE(fg::dbFunctions::createAppTables(diary));
    }
    const auto appObjects = appObjectsOf(db);
    EXPECT_EQ(appObjects, appObjectsOf(SqliteReader(fresh)));
    // Two databases that both lacked an object would still match each other, so the schema list is
    // checked as well. std::equal stops after the three listed values, type, name and table, and
    // leaves out the statement in the fourth column.
    for (const fg::dbFunctions::SchemaObject& o : fg::dbFunctions::appSchema()) {
        const std::vector<std::string> listed = {std::string(o.listed.type), o.listed.name, o.listed.table};
        EXPECT_TRUE(std::any_of(appObjects.begin(), appObjects.end(), [&](const auto& row) {
            return std::equal(listed.begin(), listed.end(), row.begin());
        })) << o.listed.name;
    }
    for (const auto& object : appObjects)
        if (object[0] == "table")
            EXPECT_EQ(db.column("SELECT COUNT(*) FROM " + object[1]), std::vector<std::string>{"0"})
                << object[1];

    // Start-up's check finds it sound and sees that the copy needs nothing more.
    const fg::DatabaseVerdict verdict = fg::checkDatabaseFile(fixture.root() / "mydatabase.sqlite", false);
    EXPECT_EQ(verdict.state, fg::DatabaseVerdict::State::sound) << verdict.detail;
    EXPECT_TRUE(fg::dbFunctions::holdsAppSchema(verdict.objects));
    for (const auto& table : kFoodTables) {
        EXPECT_EQ(columnsOf(db, table),
                  (std::vector<std::string>{"id INTEGER", "name TEXT", "foodType TEXT", "image TEXT",
                                            "nMeasure INTEGER", "measure TEXT", "quantity TEXT", "FGS REAL"}))
            << table;
    }
    for (const std::string table : {"foodTips", "exerciseTips"}) {
        EXPECT_EQ(columnsOf(db, table),
                  (std::vector<std::string>{"Id INTEGER", "English TEXT", "Spanish TEXT", "French TEXT",
                                            "Italian TEXT", "German TEXT", "Portuguese TEXT"}))
            << table;
    }
}

TEST(DatabaseBuild, StoresTheRowsAsTheChooserReadsThem) {
    FixtureFolder fixture;
    ASSERT_TRUE(buildShippedDatabase(fixture.inputs()).errors.empty());
    SqliteReader db(fixture.root() / "mydatabase.sqlite");
    // typeof shows that quantity is stored as text even where it is a single number, as in row 2
    // with "100". It holds one amount for each measure, so "ml,vaso,lata" goes with "330,1.65,1"
    // and an nMeasure of 3.
    const auto rows = db.rows(
        "SELECT id, name, foodType, image, nMeasure, measure, quantity, FGS, typeof(quantity) FROM foodsEs");
    const std::vector<std::vector<std::string>> expected = {
        {"1", "Lomo de cerdo", "Cerdo", "assets/icons/food/meat.png", "2", "gr,ud", "120,1.0", "4.0", "text"},
        {"2", "Panceta fresca", "Cerdo", "assets/icons/food/meat.png", "1", "gr", "100", "15.0", "text"},
        {"3", "Fuet", "Embutidos", "assets/icons/food/meat.png", "2", "gr,ud", "30,3.0", "3.5", "text"},
        {"4", "Whopper", "Burger King", "assets/icons/food/hamburger.png", "2", "gr,ud", "270,1.0", "15.5",
         "text"},
        {"5", "Cerveza", "Alcoholic drinks (es)", "assets/icons/food/beer.png", "3", "ml,vaso,lata",
         "330,1.65,1", "3.0", "text"},
    };
    EXPECT_EQ(rows, expected);
    // Quotes in a name are data, not SQL.
    EXPECT_EQ(db.column("SELECT French FROM foodTips WHERE Id = 1"),
              std::vector<std::string>{"Buvez de l'eau."});
    EXPECT_EQ(db.column("SELECT COUNT(*) FROM foodTips"), std::vector<std::string>{"2"});
    EXPECT_EQ(db.column("SELECT German FROM exerciseTips"), std::vector<std::string>{"Geh täglich."});
}

TEST(DatabaseBuild, SameSourcesGiveTheSameBytes) {
    FixtureFolder fixture;
    ASSERT_TRUE(buildShippedDatabase(fixture.inputs("first.sqlite")).errors.empty());
    ASSERT_TRUE(buildShippedDatabase(fixture.inputs("second.sqlite")).errors.empty());
    // Read before first.sqlite is built over, so that it serves both comparisons. An empty result
    // is ruled out because two empty files would also be equal.
    const std::string first = FixtureFolder::read(fixture.root() / "first.sqlite");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, FixtureFolder::read(fixture.root() / "second.sqlite"));
    // Building over an existing file gives the same bytes again.
    ASSERT_TRUE(buildShippedDatabase(fixture.inputs("first.sqlite")).errors.empty());
    EXPECT_EQ(first, FixtureFolder::read(fixture.root() / "first.sqlite"));
}

TEST(DatabaseBuild, AFailedCheckLeavesThePreviousDatabaseUntouchedAndNoPartialFile) {
    FixtureFolder fixture;
    ASSERT_TRUE(buildShippedDatabase(fixture.inputs()).errors.empty());
    const std::string before = FixtureFolder::read(fixture.root() / "mydatabase.sqlite");
    // The 0 after the unit gr is the reference amount that the build must refuse. The other
    // sources stay good, so exactly one error is expected.
    fixture.append("foods/01-meat.tsv",
                   "Bad\tMalo\t\t\t\t\tPork\tassets/icons/food/meat.png\tgr\t0\t100\t100\t1\n");
    const auto report = buildShippedDatabase(fixture.inputs());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("reference amount is 0"), std::string::npos) << report.errors[0];
    EXPECT_EQ(FixtureFolder::read(fixture.root() / "mydatabase.sqlite"), before);
    EXPECT_FALSE(std::filesystem::exists(fixture.root() / "mydatabase.sqlite.partial"));
}

TEST(DatabaseBuild, MissingTipSourcesShipEmptyTipTablesWithAWarning) {
    FixtureFolder fixture;
    auto in = fixture.inputs();
    // Without its source the table is still made, so the count below is 0 rather than an SQL
    // error, and the food tips keep their two rows.
    in.exerciseTips.reset();
    const auto report = buildShippedDatabase(in);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find("exerciseTips"), std::string::npos);
    SqliteReader db(in.output);
    EXPECT_EQ(db.column("SELECT COUNT(*) FROM exerciseTips"), std::vector<std::string>{"0"});
    EXPECT_EQ(db.column("SELECT COUNT(*) FROM foodTips"), std::vector<std::string>{"2"});
}

TEST(DatabaseBuild, RefusesBrokenTipTables) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const std::string header = "Id\tEnglish\tSpanish\tFrench\tItalian\tGerman\tPortuguese\n";
    // The cases are a header with French and German swapped, an empty cell, a repeated Id, an Id
    // that is no number and a missing cell. The trailing tab in the second makes a seventh cell
    // that is empty; the last has no such tab and so only six cells.
    const Case cases[] = {
        {"Id\tEnglish\tSpanish\tGerman\tItalian\tFrench\tPortuguese\n1\ta\tb\tc\td\te\tf\n",
         "the header must be"},
        {"1\ta\tb\tc\td\te\t\n", "the Portuguese text is empty"},
        {"1\ta\tb\tc\td\te\tf\n1\ta\tb\tc\td\te\tf\n", "Id 1 is given twice"},
        {"x\ta\tb\tc\td\te\tf\n", "Id 'x' is not a whole number"},
        {"1\ta\tb\tc\td\te\n", "has 6 cells"},
    };
    for (const auto& c : cases) {
        FixtureFolder fixture;
        const std::string text = c.text;
        // rfind from position 0 tests for a prefix. A text with its own header is written as it
        // is; the others get the correct one, so that only their rows can be at fault.
        fixture.write("foodTips.tsv", text.rfind("Id\t", 0) == 0 ? text : header + text);
        const auto report = buildShippedDatabase(fixture.inputs());
        ASSERT_FALSE(report.errors.empty()) << c.text;
        EXPECT_NE(report.errors[0].find(c.reason), std::string::npos) << report.errors[0];
        // The fixture is new for each case, so no earlier build can have left this file.
        EXPECT_FALSE(std::filesystem::exists(fixture.root() / "mydatabase.sqlite"));
    }
}

TEST(DatabaseBuild, AnUnreadableTranslationTableIsAnError) {
    FixtureFolder fixture;
    // Broken JSON has to come back as one entry in the report, not as an exception out of the
    // build.
    fixture.write("translations.json", "{ not json");
    const auto report = buildShippedDatabase(fixture.inputs());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("not JSON"), std::string::npos) << report.errors[0];
}
