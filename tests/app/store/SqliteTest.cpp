/*
 * Exercises the SQLite wrapper against real database files in temporary folders. The tests open a
 * database, prepare and bind statements, step through rows, and check that failures come back as
 * values to be tested: an empty optional, a false or an error step. The last test covers the read
 * transaction, using SQLite's autocommit flag to see whether a transaction is open.
 */
#include "app/store/Sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/app/store/StoreFixture.h"

namespace {

TEST(Sqlite, BoundValuesRoundTripAndFailuresAreReported) {
    // Declared before the database so that it is destroyed after it: the statements go first, then
    // the connection, then the folder with the file.
    fgtest::TempFolder folder;
    auto db = fg::SqliteDatabase::open(folder.path() / "t.sqlite");
    ASSERT_TRUE(db.has_value());
    // The columns have no declared type, so SQLite converts nothing and each value keeps the type
    // it was bound with.
    ASSERT_TRUE(db->exec("CREATE TABLE t (a, b, c)"));
    auto insert = db->prepare("INSERT INTO t VALUES (?1, ?2, ?3)");
    insert.bind(1, std::string_view("it's \"quoted\"")).bind(2, int64_t{42}).bind(3, 2.5);
    ASSERT_TRUE(insert.bound());
    ASSERT_TRUE(insert.run());
    EXPECT_EQ(db->changes(), 1);

    auto read = db->prepare("SELECT a, b, c, NULL FROM t");
    ASSERT_EQ(read.step(), fg::SqliteStatement::Step::row);
    EXPECT_EQ(read.text(0), "it's \"quoted\"");
    EXPECT_EQ(read.integer(1), 42);
    EXPECT_TRUE(read.isNumeric(2));
    EXPECT_EQ(read.real(2), 2.5);
    EXPECT_FALSE(read.isNumeric(0));
    EXPECT_TRUE(read.isNull(3));
    EXPECT_EQ(read.text(3), "");
    EXPECT_EQ(read.step(), fg::SqliteStatement::Step::done);

    auto invalid = db->prepare("SELEC nothing");
    EXPECT_FALSE(invalid.valid());
    EXPECT_EQ(invalid.step(), fg::SqliteStatement::Step::error);
    EXPECT_FALSE(db->exec("INSERT INTO missing VALUES (1)"));

    // The statement has only parameter 1, so binding 2 fails. SQLite would treat the unbound ?1 as
    // NULL and insert a row; run() must refuse, and the count below stays at 1.
    auto tooMany = db->prepare("INSERT INTO t VALUES (?1, 2, 3)");
    tooMany.bind(2, int64_t{1});
    EXPECT_FALSE(tooMany.bound());
    EXPECT_FALSE(tooMany.run());
    auto count = db->prepare("SELECT count(*) FROM t");
    ASSERT_EQ(count.step(), fg::SqliteStatement::Step::row);
    EXPECT_EQ(count.integer(0), 1);
}

TEST(Sqlite, AFolderThatDoesNotExistCannotBeOpened) {
    fgtest::TempFolder folder;
    // SQLite can create a missing file but not the folders above it.
    EXPECT_FALSE(fg::SqliteDatabase::open(folder.path() / "no" / "such" / "t.sqlite").has_value());
}

}  // namespace

namespace {

TEST(Sqlite, AReadTransactionEndsItselfAndNestsAsNothing) {
    fgtest::TempFolder folder;
    auto db = fg::SqliteDatabase::open(folder.path() / "t.sqlite");
    ASSERT_TRUE(db.has_value());
    ASSERT_TRUE(db->exec("CREATE TABLE t (a)"));
    {
        // The object needs a name: an unnamed temporary would be destroyed at the end of this
        // line, before the check below. Autocommit is 0 while a transaction is open.
        fg::SqliteReadTransaction together(*db);
        EXPECT_EQ(sqlite3_get_autocommit(db->handle()), 0);
    }
    EXPECT_NE(sqlite3_get_autocommit(db->handle()), 0);
    ASSERT_TRUE(db->exec("BEGIN"));
    ASSERT_TRUE(db->exec("INSERT INTO t VALUES (1)"));
    { fg::SqliteReadTransaction inner(*db); }
    EXPECT_EQ(sqlite3_get_autocommit(db->handle()), 0);  // the outer one is still open
    ASSERT_TRUE(db->exec("ROLLBACK"));
    auto count = db->prepare("SELECT count(*) FROM t");
    ASSERT_EQ(count.step(), fg::SqliteStatement::Step::row);
    // Had the inner object committed, the row would have survived and the ROLLBACK would have
    // failed for want of a transaction.
    EXPECT_EQ(count.integer(0), 0);
}

}  // namespace
