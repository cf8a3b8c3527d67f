/*
 * Creates the SQLite file from the finished food and tip tables. Everything happens in a
 * ".partial" file beside the target: the shipped rows go in under one transaction, a second
 * connection adds the app's tables, and VACUUM then rewrites the file before the rename. The
 * helpers turn SQLite error codes into exceptions, and the owning pointers release statements and
 * connection while such an exception unwinds.
 */
#include "tools/build_database/DatabaseWriter.h"

#include <sqlite3.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "app/store/DbFunctions.h"
#include "app/store/Schema.h"
#include "engine/core/Clock.h"
#include "tools/build_database/Catalogue.h"

namespace fg::tools {
namespace {

// A connection with live statements refuses to close with sqlite3_close, so each Statement must be
// gone before its Database. The table writers keep theirs as locals for that reason.
struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

void run(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The message belongs to SQLite's allocator: it is copied first, then given back with
        // sqlite3_free.
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("database: " + text + " in: " + sql);
    }
}

Statement prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db) + " in: " + sql);
    return Statement(statement);
}

// Parameter indexes count from 1. SQLITE_TRANSIENT makes SQLite take its own copy, so the string
// need not outlive the call.
void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// For statements that return no rows: anything but SQLITE_DONE is an error. The reset makes the
// statement ready for the next row, and clearing the bindings keeps this row's values from
// carrying over.
void step(sqlite3* db, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// Guards the names that are joined into SQL text, since a table name cannot be bound as a
// parameter.
bool isFoodTableName(const std::string& name) {
    for (const auto& language : kLanguages) {
        if (language.foodTable == name) return true;
    }
    return false;
}

// Table names never come from the sources: only the fixed names are accepted. A plain integer key
// still numbers appended rows.
void writeFoodTable(sqlite3* db, const FoodTable& table) {
    if (!isFoodTableName(table.name)) throw std::runtime_error("not a food table name: " + table.name);
    run(db, "CREATE TABLE " + table.name + " " + schema::definition(schema::kFoodColumns));
    const Statement insert =
        prepare(db, "INSERT INTO " + table.name + " (" + schema::names(schema::kFoodColumns, 1) +
                        ") VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& row : table.rows) {
        // The seven bindings follow the column order of the INSERT. The key is not among them, so
        // SQLite numbers the rows in the order they arrive.
        bindText(insert.get(), 1, row.name);
        bindText(insert.get(), 2, row.foodType);
        bindText(insert.get(), 3, row.image);
        sqlite3_bind_int(insert.get(), 4, row.nMeasure);
        bindText(insert.get(), 5, row.measure);
        bindText(insert.get(), 6, row.quantity);
        sqlite3_bind_double(insert.get(), 7, row.fgs);
        step(db, insert.get());
    }
}

// Unlike a food, a tip carries its own id, which is bound as the first value.
void writeTipTable(sqlite3* db, const TipTable& table) {
    if (table.name != "foodTips" && table.name != "exerciseTips")
        throw std::runtime_error("not a tip table name: " + table.name);
    run(db, "CREATE TABLE " + table.name + " " + schema::definition(schema::kTipColumns));
    const Statement insert =
        prepare(db, "INSERT INTO " + table.name + " (" + schema::names(schema::kTipColumns) +
                        ") VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& tip : table.rows) {
        sqlite3_bind_int64(insert.get(), 1, tip.id);
        // The id holds parameter 1, so text i goes to parameter i + 2: six texts fill 2 to 7.
        for (size_t i = 0; i < tip.texts.size(); ++i)
            bindText(insert.get(), static_cast<int>(i) + 2, tip.texts[i]);
        step(db, insert.get());
    }
}

// The app's own tables, empty, made by the very statements start-up runs, so that a first start
// copies a diary that needs nothing more and a later one finds everything there.
void addAppTables(const std::filesystem::path& file) {
    // Opens a second connection to the file, which works because the caller has already committed
    // and holds no lock on it.
    auto sql = SqliteDatabase::open(file);
    if (!sql) throw std::runtime_error("cannot open " + file.string() + " for the app's tables");
    const eng::VirtualClock clock;  // nothing dated is written
    // The clock is declared before the Db that points to it, so it is destroyed after it.
    Db db{std::move(*sql), &clock};
    // The store has logged why.
    if (!dbFunctions::createAppTables(db))
        throw std::runtime_error("database: the app's tables could not be made");
}

}  // namespace

void writeDatabase(const std::filesystem::path& target, const std::vector<FoodTable>& foods,
                   const std::vector<TipTable>& tips) {
    std::filesystem::path temporary = target;
    temporary += ".partial";
    // A leftover from an interrupted run would already hold these tables and make CREATE TABLE
    // fail. Removing a file that does not exist is no error.
    std::filesystem::remove(temporary);
    try {
        sqlite3* raw = nullptr;
        const int opened =
            sqlite3_open_v2(temporary.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Ownership is taken before the result is checked, because SQLite can hand back a handle
        // even when opening fails, and that handle must be closed too.
        Database db(raw);
        if (opened != SQLITE_OK)
            throw std::runtime_error("cannot create " + temporary.string() + ": " +
                                     (raw ? sqlite3_errmsg(raw) : "out of memory"));
        // A fixed page size and a rollback journal that leaves nothing behind keep the bytes the same on
        // every build.
        run(db.get(), "PRAGMA page_size = 4096; PRAGMA journal_mode = DELETE; PRAGMA encoding = 'UTF-8'");
        run(db.get(), "BEGIN");
        for (const auto& table : foods) writeFoodTable(db.get(), table);
        for (const auto& table : tips) writeTipTable(db.get(), table);
        run(db.get(), "COMMIT");
        addAppTables(temporary);
        // VACUUM is refused inside a transaction, and it comes after the app's tables so that they
        // are part of the rewritten file.
        run(db.get(), "VACUUM");
    } catch (...) {
        std::filesystem::remove(temporary);
        throw;
    }
    // The connection was closed at the end of the try block, so the file is complete before it
    // takes the target's place.
    std::filesystem::rename(temporary, target);
}

}  // namespace fg::tools
