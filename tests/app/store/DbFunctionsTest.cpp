/*
 * Runs the store functions against real SQLite files: opening, making the schema, diary entries,
 * food lists and tips. The SetUpDatabase cases open their own files in a temporary folder, while
 * the StoreTest cases work on the fixture's database and virtual clock, so stored dates can be
 * compared to the second. Most rows go in through the functions under test and are then checked
 * with plain SQL as well, so a writer and a reader that share a mistake cannot hide it. Through
 * most cases runs one contract: a meal table's name is checked before use, a refused or failed
 * write answers false, and a query that returns a value falls back to zero or an empty list.
 */
#include "app/store/DbFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "tests/app/store/StoreFixture.h"

namespace db = fg::dbFunctions;
using fgtest::StoreTest;

namespace {

constexpr int64_t kDay = 86400;

// A refused name gives a null database, so nothing is opened or created for it. The names cover an
// empty one, the two dot folders, a step upwards, a subfolder, an absolute path and a backslash,
// which is a plain character on POSIX systems but a separator on Windows.
TEST(SetUpDatabase, OpensOnlyAPlainFileNameInTheDocumentsFolder) {
    fgtest::TempFolder folder;
    eng::VirtualClock clock;
    const char* refused[] = {"",           ".", "..", "../escape.sqlite", "sub/dir.sqlite", "/tmp/abs.sqlite",
                             "a\\b.sqlite"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(db::setUpDatabase(folder.path(), name, clock), nullptr);
    }
    // Null alone would not show that the disk was left untouched: this is where "../escape.sqlite"
    // would have landed, one level above the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.sqlite"));
    auto opened = db::setUpDatabase(folder.path(), "mydatabase.sqlite", clock);
    ASSERT_NE(opened, nullptr);
    // SQLite puts a new database on disk at its first write, so a table is made before the file is
    // looked for.
    ASSERT_TRUE(db::createTable("breakfast", *opened));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "mydatabase.sqlite"));
}

// Opening and using are separate points of failure: a database that is not null may still be
// unusable, so callers have to look at the result of the first statement too.
TEST(SetUpDatabase, AFileThatIsNotADatabaseFailsItsFirstStatement) {
    fgtest::TempFolder folder;
    eng::VirtualClock clock;
    {
        std::FILE* f = std::fopen((folder.path() / "broken.sqlite").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("this is not an SQLite file, only some text that is long enough to be read", f);
        // Closing flushes the text to disk; without it SQLite could find an empty file, which it
        // accepts as a new database.
        std::fclose(f);
    }
    auto opened = db::setUpDatabase(folder.path(), "broken.sqlite", clock);
    ASSERT_NE(opened, nullptr);  // SQLite reads the header lazily
    EXPECT_FALSE(db::createTable("lunch", *opened));
    EXPECT_FALSE(db::insertData("lunch", "Apple", 1, "a.png", *opened));
}

// The first start's schema in one transaction: every table with its indexes, kept rows on a
// second run, and on a file that is no database nothing and a failure.
TEST(SetUpDatabase, TheAppsTablesAreMadeTogetherOrNotAtAll) {
    fgtest::TempFolder folder;
    eng::VirtualClock clock;
    auto opened = db::setUpDatabase(folder.path(), "mydatabase.sqlite", clock);
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(db::createAppTables(*opened));
    ASSERT_TRUE(db::insertData("dinner", "Soup", 1.5, "a.png", *opened));
    // The second call has to succeed on a complete schema and leave the Soup row where it is; a
    // version that dropped and remade the tables would give zero rows below.
    ASSERT_TRUE(db::createAppTables(*opened));
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(db::loadData("dinner", rows, *opened));
    EXPECT_EQ(rows.size(), 1u);
    for (const char* t : {"breakfast", "lunch", "dinner", "snack", "exercise", "foods"}) {
        SCOPED_TRACE(t);
        // SQLite cannot compile a SELECT on a table that does not exist, so a successful exec
        // proves the table is there, whatever the count.
        EXPECT_TRUE(opened->sql.exec(std::string("SELECT count(*) FROM ") + t));
    }

    {
        std::FILE* f = std::fopen((folder.path() / "broken.sqlite").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("this is not an SQLite file, only some text that is long enough to be read", f);
        std::fclose(f);
    }
    auto broken = db::setUpDatabase(folder.path(), "broken.sqlite", clock);
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(db::createAppTables(*broken));
}

// Every object sqlite_master lists, with its statement, sorted.
std::vector<std::string> schemaOf(fg::Db& d) {
    // Gives a schema as sorted lines that can be compared with ==. The sql column is null for
    // indexes SQLite makes by itself, and joining null with || would turn the whole line into
    // null, hence the IFNULL.
    std::vector<std::string> rows;
    auto stmt = d.sql.prepare(
        "SELECT type || ' ' || name || ' ' || tbl_name || ' ' || IFNULL(sql, '') FROM sqlite_master");
    while (stmt.step() == fg::SqliteStatement::Step::row) rows.push_back(stmt.text(0));
    // sqlite_master lists objects roughly as they were made, so one that was dropped and remade
    // may come at another place. Sorting hides that, and set_difference in the test below needs
    // sorted input.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A diary that holds every object the statements make is only read, as start-up finds it each
// time after the first; one that lacks any of them (a version's before it, or an object of the
// wrong kind under one of their names) gets all the statements and so what it lacks, its rows
// kept.
TEST(SetUpDatabase, TheAppsTablesAreMadeOnlyWhenTheDiaryLacksOneOfTheirObjects) {
    // The names steer the checks further down: "everything there" is the case that must run no
    // CREATE, and a name starting with "no " must end with exactly the complete schema. A new case
    // has to be named to suit.
    const struct {
        const char* name;
        const char* change;
    } cases[] = {
        {"everything there", ""},
        {"no meal table", "DROP TABLE snack"},
        {"no index", "DROP INDEX lunch_byName"},
        {"no trigger", "DROP TRIGGER dinner_dayMovedTo"},
        {"no day count", "DROP TABLE entryDays"},
        {"no store notes", "DROP TABLE storeMeta"},
        {"no custom foods", "DROP TABLE foods"},
        {"an index under a trigger's name",
         "DROP TRIGGER exercise_dayAdded; CREATE INDEX exercise_dayAdded ON exercise (image)"},
        {"an index on another table",
         "DROP INDEX breakfast_byDate; CREATE INDEX breakfast_byDate ON lunch (FGS)"},
    };
    fgtest::TempFolder folder;
    eng::VirtualClock clock;
    // The reference is taken from a database made in one go, so the repaired diaries are compared
    // with what the statements really make and not with a list kept by hand.
    std::vector<std::string> complete;
    {
        auto made = db::setUpDatabase(folder.path(), "complete.sqlite", clock);
        ASSERT_TRUE(made && db::createAppTables(*made));
        complete = schemaOf(*made);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The position in the array names the file, diary-0.sqlite for the first case, so no case
        // meets tables changed by another.
        const std::string file = std::string("diary-") + std::to_string(&c - cases) + ".sqlite";
        {
            auto diary = db::setUpDatabase(folder.path(), file, clock);
            ASSERT_TRUE(diary && db::createAppTables(*diary));
            ASSERT_TRUE(db::insertData("snack", "Nuts", 2, "a.png", *diary));
            // The lunch row is the one counted at the end, because no case drops that table; the
            // snack row is lost with its table in "no meal table".
            ASSERT_TRUE(db::insertData("lunch", "Rice", 3, "b.png", *diary));
            // The change goes straight to the SQLite handle, past the store's own functions. An
            // empty string is valid here and does nothing.
            ASSERT_EQ(sqlite3_exec(diary->sql.handle(), c.change, nullptr, nullptr, nullptr), SQLITE_OK);
        }
        // A start opens the file anew.
        auto diary = db::setUpDatabase(folder.path(), file, clock);
        ASSERT_NE(diary, nullptr);
        int creates = 0;
        // SQLite calls this as a statement starts to run, with the address of creates as its
        // context. Comparing schemas could not tell a diary that was only read from one where the
        // statements ran and found everything present; the count can.
        sqlite3_trace_v2(
            diary->sql.handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* count, void*, void* sql) {
                if (std::string_view(static_cast<const char*>(sql)).starts_with("CREATE"))
                    ++*static_cast<int*>(count);
                return 0;
            },
            &creates);
        EXPECT_TRUE(db::createAppTables(*diary));
        // Both sides must agree: zero CREATE statements for the untouched diary, and at least one
        // for each of the other eight.
        EXPECT_EQ(creates == 0, std::string(c.name) == "everything there") << creates << " statements";
        const std::vector<std::string> after = schemaOf(*diary);
        if (std::string(c.name).starts_with("no ")) {
            EXPECT_EQ(after, complete);
        } else {
            std::vector<std::string> missing;
            // Collects what the complete schema has and this diary still lacks. For the index
            // moved to lunch that is one line, since its name is already taken; for the index
            // under a trigger's name it must be empty, so the trigger was made beside it.
            std::set_difference(complete.begin(), complete.end(), after.begin(), after.end(),
                                std::back_inserter(missing));
            // Only what the statements would not make again either: a same-named index elsewhere.
            EXPECT_TRUE(missing.empty() ||
                        (missing.size() == 1 && missing[0].starts_with("index breakfast_byDate ")))
                << missing.front();
        }
        std::vector<fg::DiaryEntry> rows;
        EXPECT_TRUE(db::loadData("lunch", rows, *diary));
        EXPECT_EQ(rows.size(), 1u);
    }
}

// The column order is part of the contract, as a statement that reads or inserts by position would
// mix up values if it changed. The foods table has a layout of its own, unlike that of foodsEn in
// FoodTableTest.
TEST_F(StoreTest, MealTablesHaveTheirColumnsInOrder) {
    EXPECT_EQ(scalar("SELECT group_concat(name, ',') FROM pragma_table_info('exercise')"),
              "id,name,FGS,image,introDate");
    ASSERT_TRUE(db::createFoodTable("foods", *db_));
    EXPECT_EQ(scalar("SELECT group_concat(name, ',') FROM pragma_table_info('foods')"),
              "id,name,measure,quantity,FGS,type,image");
    // Creating again keeps the rows.
    ASSERT_TRUE(at("lunch", 2, clock_.epochSeconds()));
    ASSERT_TRUE(db::createTable("lunch", *db_));
    EXPECT_EQ(scalar("SELECT count(*) FROM lunch"), "1");
}

TEST_F(StoreTest, EntriesAreStoredAsTheTextOfTheirNumbers) {
    // Whole numbers lose their decimal point, and noise from binary arithmetic must not reach the
    // text: 0.07 * 100 is 7.000000000000001 as a double but is stored as "7".
    const struct {
        double fgs;
        const char* text;
    } cases[] = {
        {12, "12"}, {3.5, "3.5"}, {0.5, "0.5"}, {0, "0"}, {0.07 * 100, "7"}, {1234.5, "1234.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(db::insertData("snack", "Nuts", c.fgs, "assets/nuts.png", *db_));
        EXPECT_EQ(scalar("SELECT FGS FROM snack ORDER BY id DESC LIMIT 1"), c.text);
        // The two type names are joined, so "texttext" means that both the value and the date are
        // held as text and not as SQLite numbers.
        EXPECT_EQ(scalar("SELECT typeof(FGS) || typeof(introDate) FROM snack ORDER BY id DESC LIMIT 1"),
                  "texttext");
        EXPECT_EQ(scalar("SELECT introDate FROM snack ORDER BY id DESC LIMIT 1"),
                  std::to_string(clock_.epochSeconds()));
    }
    // insertData took the date from the clock; this variant stores the one it is given, unchanged.
    ASSERT_TRUE(db::insertDataTimeTravel("snack", "Nuts", 2, "assets/nuts.png", 1700000000, *db_));
    EXPECT_EQ(scalar("SELECT introDate FROM snack ORDER BY id DESC LIMIT 1"), "1700000000");
}

// Neither NaN nor infinity has a number's text to store, and one such row would spoil every sum
// over its table. The refusal comes before anything is written, as the count of zero shows.
TEST_F(StoreTest, AnFgsThatIsNotANumberIsRefused) {
    EXPECT_FALSE(db::insertData("snack", "Odd", std::nan(""), "a.png", *db_));
    EXPECT_FALSE(db::insertData("snack", "Odd", HUGE_VAL, "a.png", *db_));
    EXPECT_FALSE(db::insertFood("foodsEn", "Odd", "t", "a.png", 1, "g", "1", std::nan(""), *db_));
    EXPECT_EQ(scalar("SELECT count(*) FROM snack"), "0");
}

TEST_F(StoreTest, NamesWithQuotesAreStoredFoundAndDeletedUnchanged) {
    // Quotes, semicolons and comment dashes would change a statement they were pasted into, and %,
    // _ and * are wildcards in LIKE or GLOB. The accented name is spelled as UTF-8 bytes and must
    // come back the same.
    const std::string names[] = {
        "O'Brien's pie",
        "Say \"cheese\"",
        "'; DROP TABLE lunch; --",
        "Robert'); DELETE FROM lunch; --",
        "Caf\xC3\xA9 cr\xC3\xA8me 100 g",
        "back\\slash % _ *",
    };
    const int64_t now = clock_.epochSeconds();
    // All six are stored before the first search, so a loose match would find more than the one
    // row expected.
    for (const auto& name : names) ASSERT_TRUE(db::insertData("lunch", name, 2.5, "assets/x.png", *db_));
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto found = db::searchFoodPeriod(name, "lunch", *db_);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].name, name);
        EXPECT_EQ(found[0].FGS, 2.5);
        EXPECT_EQ(found[0].introDate, now);
        EXPECT_EQ(db::lastWeek(name, "lunch", *db_), 1);
    }
    EXPECT_TRUE(db::searchFoodPeriod("O'Brien", "lunch", *db_).empty());  // whole name only
    const auto first = db::searchFoodPeriod(names[2], "lunch", *db_);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(db::deleteDiaryData("lunch", first[0], *db_));
    EXPECT_TRUE(db::searchFoodPeriod(names[2], "lunch", *db_).empty());
    // Six were stored and one deleted. That the table can be counted also shows that the DROP and
    // DELETE inside two of the names were never run.
    EXPECT_EQ(scalar("SELECT count(*) FROM lunch"), "5");
}

// The two Soup rows agree in name, value, image and second, so the id alone tells them apart.
// Deleting by name and date would remove both and leave 1 where 4 (3 + 1) is expected.
TEST_F(StoreTest, TwoEntriesOfOneFoodInOneSecondAreDeletedOneAtATime) {
    ASSERT_TRUE(db::insertData("dinner", "Soup", 3, "assets/soup.png", *db_));
    ASSERT_TRUE(db::insertData("dinner", "Soup", 3, "assets/soup.png", *db_));
    ASSERT_TRUE(db::insertData("dinner", "Bread", 1, "assets/bread.png", *db_));
    auto rows = db::dailyTable("dinner", clock_.epochSeconds(), *db_);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].introDate, rows[1].introDate);

    ASSERT_TRUE(db::deleteDiaryData("dinner", rows[1], *db_));
    auto left = db::dailyTable("dinner", clock_.epochSeconds(), *db_);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].id, rows[0].id);
    EXPECT_EQ(left[1].name, "Bread");
    EXPECT_EQ(db::todayFGS("dinner", *db_), 4);

    // The same button again finds nothing to delete, and says so.
    EXPECT_FALSE(db::deleteDiaryData("dinner", rows[1], *db_));
    ASSERT_TRUE(db::deleteDiaryData("dinner", rows[0], *db_));
    EXPECT_EQ(db::todayFGS("dinner", *db_), 1);
    // A row whose name no longer matches its id is left alone.
    fg::DiaryEntry stale = left[1];
    // This entry carries the id of Bread under the name Soup. Deletion wants both to match, so an
    // outdated entry cannot take away another food's row.
    stale.name = "Soup";
    EXPECT_FALSE(db::deleteDiaryData("dinner", stale, *db_));
    EXPECT_EQ(db::todayFGS("dinner", *db_), 1);
}

TEST_F(StoreTest, ATableNameFromOutsideIsRefused) {
    ASSERT_TRUE(at("breakfast", 1, clock_.epochSeconds()));
    // SQLite cannot bind a table name as a parameter, so it has to be compared with the known meal
    // tables. The match is exact: "Breakfast" is refused although SQLite ignores case in names,
    // and so are real tables of other kinds.
    const char* bad[] = {"breakfast; DROP TABLE lunch",
                         "Breakfast",
                         "foods",
                         "foodsEn",
                         "sqlite_master",
                         "",
                         "lunch--",
                         "exerciseTips"};
    for (const char* table : bad) {
        SCOPED_TRACE(table);
        EXPECT_FALSE(db::insertData(table, "x", 1, "x.png", *db_));
        EXPECT_FALSE(db::createTable(table, *db_));
        EXPECT_FALSE(db::dropTable(table, *db_));
        std::vector<fg::DiaryEntry> list;
        EXPECT_FALSE(db::loadData(table, list, *db_));
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(db::todayFGS(table, *db_), 0);
        EXPECT_EQ(db::lastWeek("item", table, *db_), 0);
        EXPECT_FALSE(db::existData(table, clock_.epochSeconds(), *db_));
        EXPECT_TRUE(db::dailyTable(table, clock_.epochSeconds(), *db_).empty());
        fg::TableDays days{};
        db::acumWeekFGS(clock_.epochSeconds() + 2 * kDay, table, days, *db_);
        EXPECT_EQ(days, fg::TableDays{});
    }
    // createFoodTable accepts "foods", as an earlier test shows, but not the name of a language's
    // food table.
    EXPECT_FALSE(db::createFoodTable("foodsEn", *db_));
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'lunch'"), "1");
    EXPECT_EQ(db::todayFGS("breakfast", *db_), 1);
}

TEST_F(StoreTest, AFailedWriteIsReported) {
    ASSERT_TRUE(at("snack", 2, clock_.epochSeconds()));
    EXPECT_EQ(db::todayFGS("snack", *db_), 2);  // leaves a kept read statement on the table
    ASSERT_TRUE(db::dropTable("snack", *db_));
    // A missing table and an empty one both read as 0 here, so a caller who must tell them apart
    // needs loadData, which answers false below.
    EXPECT_EQ(db::todayFGS("snack", *db_), 0);
    EXPECT_FALSE(db::insertData("snack", "Apple", 1, "a.png", *db_));
    EXPECT_FALSE(db::insertDataTimeTravel("snack", "Apple", 1, "a.png", 5, *db_));
    std::vector<fg::DiaryEntry> list;
    EXPECT_FALSE(db::loadData("snack", list, *db_));
    // The reset: drop and create again gives an empty table that takes entries.
    ASSERT_TRUE(db::createTable("snack", *db_));
    EXPECT_TRUE(db::insertData("snack", "Apple", 1, "a.png", *db_));
    EXPECT_TRUE(db::loadData("snack", list, *db_));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(db::todayFGS("snack", *db_), 1);
    // Dropping a table takes its indexes with it, so createTable has to make both again and not
    // just the table.
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE tbl_name = 'snack' AND type = 'index'"), "2");
}

TEST_F(StoreTest, RowsComeInTheOrderTheyWereStored) {
    const int64_t now = clock_.epochSeconds();
    ASSERT_TRUE(at("breakfast", 1, now, "first"));
    // Stored second but dated three days earlier: sorting by date would put it first, while the
    // expected order follows the ids.
    ASSERT_TRUE(at("breakfast", 2, now - 3 * kDay, "second, for an earlier day"));
    ASSERT_TRUE(at("breakfast", 3, now + kDay, "third"));
    std::vector<fg::DiaryEntry> list{fg::DiaryEntry{0, "kept", 0, "", 0}};
    ASSERT_TRUE(db::loadData("breakfast", list, *db_));
    ASSERT_EQ(list.size(), 4u);  // appended to what the list held
    EXPECT_EQ(list[0].name, "kept");
    EXPECT_EQ(list[1].name, "first");
    EXPECT_EQ(list[2].name, "second, for an earlier day");
    EXPECT_EQ(list[3].name, "third");
    EXPECT_LT(list[1].id, list[2].id);
    EXPECT_LT(list[2].id, list[3].id);
    EXPECT_EQ(list[2].introDate, now - 3 * kDay);
    EXPECT_EQ(list[3].FGS, 3);
    EXPECT_EQ(list[3].image, "assets/icon.png");
}

TEST_F(StoreTest, LastWeekCountsTheSevenDaysBeforeNowAndLaterOnes) {
    const int64_t now = clock_.epochSeconds();
    // The limit is now - 604800 seconds, and a date must be later than that to count. 6 days and
    // 23 hours is 601200 seconds ago and counts; exactly 604800 does not. Rows pile up in one
    // table, so the expected count goes 1, 2, 3, 3, 3, 3, 4.
    const struct {
        int64_t when;
        bool counts;
    } cases[] = {
        {now, true},
        {now - 6 * kDay - 23 * 3600, true},
        {now - 7 * kDay + 1, true},
        {now - 7 * kDay, false},  // exactly seven days is not later than now - 7 days
        {now - 7 * kDay - 1, false},
        {now - 30 * kDay, false},
        {now + kDay, true},  // an entry dated tomorrow counts
    };
    int expected = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(at("exercise", 5, c.when, "Running 30 min"));
        expected += c.counts ? 1 : 0;
        EXPECT_EQ(db::lastWeek("Running 30 min", "exercise", *db_), expected) << (c.when - now);
    }
    // One row differs in name and the next in table, so neither may raise the count of 4.
    ASSERT_TRUE(at("exercise", 5, now, "Running 31 min"));
    ASSERT_TRUE(at("lunch", 5, now, "Running 30 min"));
    EXPECT_EQ(db::lastWeek("Running 30 min", "exercise", *db_), expected);
    EXPECT_EQ(db::lastWeek("Running", "exercise", *db_), 0);
}

// Adds the two language food tables by hand, since createFoodTable refuses such names. foodsEn
// starts with Apple under id 7 and foodsEs stays empty, so a row that lands in or is read from the
// wrong table shows.
class FoodTableTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        for (const char* t : {"foodsEn", "foodsEs"})
            ASSERT_TRUE(db_->sql.exec(std::string("CREATE TABLE ") + t +
                                      " (id INTEGER PRIMARY KEY, name TEXT, foodType TEXT, image TEXT,"
                                      " nMeasure INTEGER, measure TEXT, quantity TEXT, FGS REAL)"));
        ASSERT_TRUE(
            db_->sql.exec("INSERT INTO foodsEn VALUES (7, 'Apple', 'Fruit', 'assets/apple.png', 2,"
                          " 'unit,g', '1,100', 1.5)"));
    }
};

TEST_F(FoodTableTest, OwnFoodsAreAppendedAndFoundByTheirWholeType) {
    ASSERT_TRUE(db::insertFood("foodsEn", "Mum's \"stew\"", "Entered by the user", "assets/pot.png", 2,
                               "plate,g", "1,250", 3.5, *db_));
    ASSERT_TRUE(db::insertFood("foodsEn", "Toast", "Entered by the user", "assets/toast.png", 1, "slice", "1",
                               1, *db_));
    const auto own = db::searchFoodType("Entered by the user", "foodsEn", *db_);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].name, "Mum's \"stew\"");
    // The count 2 goes with two items in each comma-separated list; the lists come back as the
    // strings that were stored, not split.
    EXPECT_EQ(own[0].nMeasure, 2);
    EXPECT_EQ(own[0].measure, "plate,g");
    EXPECT_EQ(own[0].quantity, "1,250");
    EXPECT_EQ(own[0].FGS, 3.5);
    EXPECT_EQ(own[0].image, "assets/pot.png");
    // SQLite gives a new row an id above the largest in the table, so own foods come after those
    // already there.
    EXPECT_GT(own[0].id, 7);
    EXPECT_EQ(own[1].name, "Toast");
    EXPECT_TRUE(db::searchFoodType("Introducido por el usuario", "foodsEn", *db_).empty());
    EXPECT_TRUE(db::searchFoodType("Entered by the", "foodsEn", *db_).empty());
    EXPECT_TRUE(db::searchFoodType("Entered by the user", "foodsEs", *db_).empty());

    const auto fruit = db::searchFoodType("Fruit", "foodsEn", *db_);
    ASSERT_EQ(fruit.size(), 1u);
    EXPECT_EQ(fruit[0].id, 7);
    EXPECT_EQ(fruit[0].FGS, 1.5);

    ASSERT_TRUE(db::deleteCustomBtnData("foodsEn", "Mum's \"stew\"", "Entered by the user", *db_));
    const auto rest = db::searchFoodType("Entered by the user", "foodsEn", *db_);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].name, "Toast");
    // Unlike deleteDiaryData, this answers true when no row matched: true means that the statement
    // ran, not that something was deleted.
    ASSERT_TRUE(
        db::deleteCustomBtnData("foodsEn", "Apple", "Entered by the user", *db_));  // other type: kept
    EXPECT_EQ(db::searchFoodType("Fruit", "foodsEn", *db_).size(), 1u);
}

// Food tables treat a bad name differently from meal tables: the call is not refused but goes to
// foodsEn, for reading and for writing. So Tortilla, sent to "foods Es", is found among the
// English foods, and a misspelt name gives no error.
TEST_F(FoodTableTest, ABadFoodTableNameFallsBackToTheEnglishTable) {
    for (const char* table : {"foodsXx", "foodsEn; DROP TABLE foodsEs", "breakfast", ""}) {
        SCOPED_TRACE(table);
        const auto fruit = db::searchFoodType("Fruit", table, *db_);
        ASSERT_EQ(fruit.size(), 1u);
        EXPECT_EQ(fruit[0].name, "Apple");
    }
    ASSERT_TRUE(
        db::insertFood("foods Es", "Tortilla", "Entered by the user", "a.png", 1, "plate", "1", 4, *db_));
    EXPECT_EQ(db::searchFoodType("Entered by the user", "foodsEn", *db_).size(), 1u);
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'foodsEs'"), "1");
}

TEST_F(StoreTest, TipsAreReadInRowOrderFromTheTipTablesOnly) {
    // Id is an ordinary column here, not the primary key, so it does not decide the row order. The
    // row with Id 2 goes in first and must be read first; sorting by Id would swap the two.
    ASSERT_TRUE(
        db_->sql.exec("CREATE TABLE foodTips (Id INTEGER, English TEXT, Spanish TEXT, French TEXT,"
                      " Italian TEXT, German TEXT, Portuguese TEXT)"));
    ASSERT_TRUE(
        db_->sql.exec("INSERT INTO foodTips VALUES (2, 'Drink water', 'Bebe agua', 'Buvez', 'Bevi',"
                      " 'Trink', 'Beba'), (1, 'Eat fruit', 'Come fruta', 'Mangez', 'Mangia', 'Iss',"
                      " 'Coma')"));
    std::vector<fg::TipRecord> tips;
    ASSERT_TRUE(db::loadTips("foodTips", tips, *db_));
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0].id, 2);
    EXPECT_EQ(tips[0].english, "Drink water");
    EXPECT_EQ(tips[0].spanish, "Bebe agua");
    EXPECT_EQ(tips[0].french, "Buvez");
    EXPECT_EQ(tips[0].italian, "Bevi");
    EXPECT_EQ(tips[0].german, "Trink");
    EXPECT_EQ(tips[0].portuguese, "Beba");
    EXPECT_EQ(tips[1].english, "Eat fruit");
    EXPECT_FALSE(db::loadTips("breakfast", tips, *db_));
    EXPECT_FALSE(db::loadTips("exerciseTips", tips, *db_));  // a tip table, but not in this file
    // Neither failed call added to the list or cleared it.
    EXPECT_EQ(tips.size(), 2u);
}

}  // namespace
