/*
 * Builds the diary's tables, indexes and triggers, and reads and writes rows of its meal, food and
 * tip tables. setUpDatabase only opens the connection, so in a new file createAppTables has to run
 * before rows are stored or read. SQLite cannot bind a table name as a parameter, so the meal
 * calls pass the caller's name through mealTable and join only its answer into the SQL. FGS and
 * dates are written as text and read back through diaryRows. Inserts and deletes on a meal table
 * also fire the triggers from entryDays, which keep the day count; dropping a table fires none, so
 * dropTable resets that count itself.
 */
#include "app/store/DbFunctions.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "app/core/Format.h"
#include "app/store/DiaryRows.h"
#include "app/store/EntryDays.h"
#include "app/store/Schema.h"
#include "app/store/Tables.h"

namespace fg::dbFunctions {

namespace {

constexpr int64_t kWeekSeconds = 7 * 86400;

// A plain file name: no folder part, so the database always lies in the documents folder.
bool isPlainFileName(std::string_view file) {
    // "." and ".." hold no separator yet name folders, so they are compared whole. A zero byte
    // would end the name early wherever the path is handed on as a C string.
    return !file.empty() && file != "." && file != ".." && file.find('/') == std::string_view::npos &&
           file.find('\\') == std::string_view::npos && file.find('\0') == std::string_view::npos;
}

// `table` and `where` are joined in as they stand: `table` must come from mealTable, and `where`
// must be fixed text that starts with a space, with its values left as parameters. An empty
// `where` selects the whole table. The column list is the one readEntry looks its positions up in.
std::string selectEntries(std::string_view table, std::string_view where) {
    std::string sql = "SELECT ";
    sql += schema::names(schema::kEntryColumns);
    sql += " FROM ";
    sql += table;
    sql += where;
    sql += " ORDER BY id";
    return sql;
}

// Steps through every row, collecting the records; false when the read failed.
bool collectEntries(SqliteStatement& stmt, std::vector<DiaryEntry>& list) {
    auto step = stmt.step();
    for (; step == SqliteStatement::Step::row; step = stmt.step()) {
        DiaryEntry entry;
        // The result is ignored on purpose: an entry whose date cannot be read is still listed,
        // with introDate 0, while the reads by day skip it.
        diaryRows::readEntry(stmt, entry);
        list.push_back(std::move(entry));
    }
    // Rows appended before a failed step stay in `list`.
    return step == SqliteStatement::Step::done;
}

bool insertEntry(std::string_view table, std::string_view name, double FGS, std::string_view image,
                 int64_t date, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return false;
    // The store reads a non-finite number back as no number, and so as 0; refusing it here keeps a
    // bad sum from turning silently into a zero entry.
    if (!std::isfinite(FGS)) {
        logStoreError("refused an entry whose FGS is not a number", name);
        return false;
    }
    auto stmt = db.sql.prepare("INSERT INTO " + std::string(*meal) +
                               " (name, FGS, image, introDate) VALUES (?1, ?2, ?3, ?4)");
    // Both numbers go in as text, which is why the indexes and range reads cast introDate to REAL:
    // compared as text, '9' would sort after '10'.
    stmt.bind(1, name).bind(2, formatShortest(FGS)).bind(3, image).bind(4, std::to_string(date));
    return stmt.run();
}

}  // namespace

std::unique_ptr<Db> setUpDatabase(const std::filesystem::path& documentsFolder, std::string_view file,
                                  const eng::Clock& clock) {
    if (!isPlainFileName(file)) {
        logStoreError("refused a database name that is not a plain file name", file);
        return nullptr;
    }
    auto sql = SqliteDatabase::open(documentsFolder / std::string(file));
    if (!sql) return nullptr;
    // Db keeps only the clock's address, so a temporary clock must not be passed.
    return std::make_unique<Db>(Db{std::move(*sql), &clock});
}

namespace {

// A meal table, the indexes that let a day's rows and a label's rows be found without reading
// the whole table (they use the same expressions as the reads), and the day count's part.
std::vector<SchemaObject> mealTableSchema(std::string_view table) {
    const std::string t(table);
    // The table comes first because an index can only be made on a table that exists. In the
    // second index the name leads, so it serves both a search by name alone and lastWeek's search
    // by name and date. For "lunch" the objects are lunch, lunch_byDate and lunch_byName.
    std::vector<SchemaObject> out = {
        {{"table", t, t},
         "CREATE TABLE IF NOT EXISTS " + t + " " + schema::definition(schema::kEntryColumns)},
        {{"index", t + "_byDate", t},
         "CREATE INDEX IF NOT EXISTS " + t + "_byDate ON " + t + " (CAST(introDate AS REAL))"},
        {{"index", t + "_byName", t},
         "CREATE INDEX IF NOT EXISTS " + t + "_byName ON " + t + " (name, CAST(introDate AS REAL))"},
    };
    // These include triggers on the meal table, so they too must follow its CREATE TABLE.
    for (SchemaObject& o : entryDays::schemaFor(table)) out.push_back(std::move(o));
    return out;
}

SchemaObject customFoodsSchema() {
    const std::string t(kCustomFoodsTable);
    return {{"table", t, t},
            "CREATE TABLE IF NOT EXISTS " + t + " " + schema::definition(schema::kCustomFoodColumns)};
}

// Runs the statements in order, up to the first that fails.
bool make(const std::vector<SchemaObject>& objects, Db& db) {
    // No transaction is opened here, because createAppTables already holds one and SQLite does not
    // nest BEGIN. When createTable is called on its own, objects made before a failing statement
    // therefore stay.
    for (const SchemaObject& o : objects)
        if (!db.sql.exec(o.statement)) return false;
    return true;
}

// What sqlite_master lists; nothing when it cannot be read.
std::optional<std::vector<schema::Listed>> listObjects(Db& db) {
    std::vector<schema::Listed> out;
    auto stmt = db.sql.prepare("SELECT type, name, tbl_name FROM sqlite_master");
    auto step = stmt.step();
    for (; step == SqliteStatement::Step::row; step = stmt.step())
        out.push_back({stmt.text(0), stmt.text(1), stmt.text(2)});
    // A list cut short by an error is dropped rather than returned as complete. A new database
    // gives an empty list instead, and createAppTables runs the statements in both cases.
    if (step != SqliteStatement::Step::done) return std::nullopt;
    return out;
}

}  // namespace

bool createTable(std::string_view table, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return false;
    return make(mealTableSchema(*meal), db);
}

bool createFoodTable(std::string_view table, Db& db) {
    if (table != kCustomFoodsTable) {
        logStoreError("refused a table that is not the custom foods table", table);
        return false;
    }
    return make({customFoodsSchema()}, db);
}

std::vector<SchemaObject> appSchema() {
    std::vector<SchemaObject> out;
    // The two tables shared by the day count come up once for each meal table. The repeats do no
    // harm, since the statements say IF NOT EXISTS and holdsAppSchema merely looks the same entry
    // up again.
    for (std::string_view table : kMealTables)
        for (SchemaObject& o : mealTableSchema(table)) out.push_back(std::move(o));
    out.push_back(customFoodsSchema());
    return out;
}

// Compares type, name and table, not the SQL text: a changed column list or trigger body under an
// old name still counts as present. Objects the app does not know are ignored.
bool holdsAppSchema(const std::vector<schema::Listed>& objects) {
    const std::set<schema::Listed> listed(objects.begin(), objects.end());
    for (const SchemaObject& o : appSchema())
        if (!listed.contains(o.listed)) return false;
    return true;
}

bool createAppTables(Db& db) {
    // Parsing the statements is most of what a start spends on the database, even when they find
    // everything made: a diary that holds it all (and the shipped file comes with it) is only read.
    const auto objects = listObjects(db);
    if (objects && holdsAppSchema(*objects)) return true;
    // One transaction: on a first start the whole schema is one write to the disk, not one per
    // statement.
    if (!db.sql.exec("BEGIN")) return false;
    bool ok = true;
    // The call stands left of && so that it runs even after an earlier failure; `ok` stays false
    // once any table has failed, and then nothing is committed.
    for (std::string_view table : kMealTables) ok = createTable(table, db) && ok;
    ok = createFoodTable(kCustomFoodsTable, db) && ok;
    // A COMMIT that fails can leave the transaction open, so that case falls through to the
    // ROLLBACK as well.
    if (ok && db.sql.exec("COMMIT")) return true;
    (void)db.sql.exec("ROLLBACK");
    return false;
}

bool createAppTablesInCopy(const std::filesystem::path& file, const eng::Clock& clock) {
    auto sql = SqliteDatabase::open(file);
    // Both settings must come before createAppTables, which may open a transaction: SQLite does
    // not change them inside one. Without a journal its ROLLBACK cannot restore the file.
    if (!sql || !sql->exec("PRAGMA journal_mode = OFF") || !sql->exec("PRAGMA synchronous = OFF"))
        return false;
    Db db{std::move(*sql), &clock};
    return createAppTables(db);
}

bool dropTable(std::string_view table, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return false;
    // Dropping a table takes its indexes and triggers along but fires no delete trigger, so its
    // entries would stay in the day count. invalidate makes the next count start from the tables
    // again.
    return db.sql.exec("DROP TABLE IF EXISTS " + std::string(*meal)) && entryDays::invalidate(db);
}

bool insertData(std::string_view table, std::string_view name, double FGS, std::string_view image, Db& db) {
    return insertEntry(table, name, FGS, image, db.clock->epochSeconds(), db);
}

bool insertDataTimeTravel(std::string_view table, std::string_view name, double FGS, std::string_view image,
                          int64_t date, Db& db) {
    return insertEntry(table, name, FGS, image, date, db);
}

bool deleteDiaryData(std::string_view table, const DiaryEntry& entry, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return false;
    auto stmt = db.sql.prepare("DELETE FROM " + std::string(*meal) + " WHERE id = ?1 AND name = ?2");
    stmt.bind(1, entry.id).bind(2, entry.name);
    if (!stmt.run()) return false;
    // A DELETE that matches no row still runs without error, so only the change count shows
    // whether the entry was there. SQLite leaves rows changed by triggers out of that count, so
    // the day count's own updates do not disturb the test.
    if (db.sql.changes() != 1) {
        logStoreError("no diary row to delete in " + std::string(*meal), entry.name);
        return false;
    }
    return true;
}

bool insertFood(std::string_view table, std::string_view name, std::string_view foodType,
                std::string_view image, int64_t nMeasure, std::string_view measure, std::string_view quantity,
                double FGS, Db& db) {
    if (!std::isfinite(FGS)) {
        logStoreError("refused a food whose FGS is not a number", name);
        return false;
    }
    // Every column but the key, in table order: a column's position is its parameter's number.
    using schema::at;
    using schema::kFoodColumns;
    // The list of names starts at column 1, leaving out the id at position 0. A column added to
    // kFoodColumns needs a further placeholder and a further bind here.
    auto stmt = db.sql.prepare("INSERT INTO " + std::string(foodTable(table)) + " (" +
                               schema::names(kFoodColumns, 1) + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    stmt.bind(at(kFoodColumns, "name"), name)
        .bind(at(kFoodColumns, "foodType"), foodType)
        .bind(at(kFoodColumns, "image"), image)
        .bind(at(kFoodColumns, "nMeasure"), nMeasure)
        .bind(at(kFoodColumns, "measure"), measure)
        .bind(at(kFoodColumns, "quantity"), quantity)
        .bind(at(kFoodColumns, "FGS"), formatShortest(FGS));
    return stmt.run();
}

bool deleteCustomBtnData(std::string_view table, std::string_view name, std::string_view foodType, Db& db) {
    auto stmt =
        db.sql.prepare("DELETE FROM " + std::string(foodTable(table)) + " WHERE foodType = ?1 AND name = ?2");
    stmt.bind(1, foodType).bind(2, name);
    // Matching no row is not treated as a failure, unlike in deleteDiaryData.
    return stmt.run();
}

bool loadData(std::string_view table, std::vector<DiaryEntry>& list, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return false;
    auto stmt = db.sql.prepare(selectEntries(*meal, ""));
    return collectEntries(stmt, list);
}

bool loadTips(std::string_view table, std::vector<TipRecord>& list, Db& db) {
    auto tips = tipTable(table);
    if (!tips) return false;
    auto stmt = db.sql.prepare("SELECT " + schema::names(schema::kTipColumns) + " FROM " +
                               std::string(*tips) + " ORDER BY rowid");
    auto step = stmt.step();
    for (; step == SqliteStatement::Step::row; step = stmt.step()) {
        // The fields are filled by position, so TipRecord's members and kTipColumns must keep the
        // same order.
        list.push_back(TipRecord{stmt.integer(0), stmt.text(1), stmt.text(2), stmt.text(3), stmt.text(4),
                                 stmt.text(5), stmt.text(6)});
    }
    return step == SqliteStatement::Step::done;
}

std::vector<FoodRecord> searchFoodType(std::string_view foodType, std::string_view table, Db& db) {
    using schema::at;
    using schema::kFoodColumns;
    auto stmt = db.sql.prepare("SELECT " + schema::names(kFoodColumns) + " FROM " +
                               std::string(foodTable(table)) + " WHERE foodType = ?1 ORDER BY rowid");
    stmt.bind(1, foodType);
    std::vector<FoodRecord> foods;
    while (stmt.step() == SqliteStatement::Step::row) {
        FoodRecord food;
        food.id = stmt.integer(at(kFoodColumns, "id"));
        food.name = stmt.text(at(kFoodColumns, "name"));
        // The amount is read as a real number and cut to a whole one: a stored "2.7" gives 2, and
        // a text that is not a number gives 0.
        food.nMeasure =
            static_cast<int64_t>(diaryRows::numberColumn(stmt, at(kFoodColumns, "nMeasure")).value_or(0));
        food.measure = stmt.text(at(kFoodColumns, "measure"));
        food.quantity = stmt.text(at(kFoodColumns, "quantity"));
        food.foodType = stmt.text(at(kFoodColumns, "foodType"));
        food.FGS = diaryRows::numberColumn(stmt, at(kFoodColumns, "FGS")).value_or(0);
        food.image = stmt.text(at(kFoodColumns, "image"));
        foods.push_back(std::move(food));
    }
    return foods;
}

std::vector<DiaryEntry> searchFoodPeriod(std::string_view name, std::string_view table, Db& db) {
    std::vector<DiaryEntry> entries;
    auto meal = mealTable(table);
    if (!meal) return entries;
    auto stmt = db.sql.prepare(selectEntries(*meal, " WHERE name = ?1"));
    stmt.bind(1, name);
    // A failed read is not told apart here: the caller gets the rows read before it.
    collectEntries(stmt, entries);
    return entries;
}

int lastWeek(std::string_view name, std::string_view table, Db& db) {
    auto meal = mealTable(table);
    if (!meal) return 0;
    // The limit itself is outside the week: with now at 1000000, `since` is 395200, so an entry
    // dated 395200 is left out and one dated 395201 counts.
    const double since = static_cast<double>(db.clock->epochSeconds() - kWeekSeconds);
    // The index narrows the rows to the label's recent ones; each date is then read as the
    // app reads every stored number.
    auto stmt = db.sql.prepare("SELECT introDate FROM " + std::string(*meal) +
                               " WHERE name = ?1 AND CAST(introDate AS REAL) > ?2");
    stmt.bind(1, name).bind(2, since);
    int count = 0;
    while (stmt.step() == SqliteStatement::Step::row) {
        const auto date = diaryRows::numberColumn(stmt, 0);
        // SQLite's CAST takes the leading digits of a text, so '395300abc' passes the query as
        // 395300; numberColumn wants the whole text to be a number and drops it.
        if (date && *date > since) ++count;
    }
    return count;
}

}  // namespace fg::dbFunctions
