/*
 * Wraps SQLite's C interface in objects that release what they hold, and reports failures both to
 * the log and to the caller. Work runs from open() to prepare(), then bind(), step() and the
 * column readers; exec() folds this into one call for SQL without values. A database and its
 * statements share a cache of compiled read-only statements, where a flag lends each one to a
 * single SqliteStatement at a time. The transaction classes are scope guards built on exec().
 */
#include "app/store/Sqlite.h"

#include <sqlite3.h>

#include <iostream>

namespace fg {

void logStoreError(std::string_view what, std::string_view detail) {
    std::cerr << "store: " << what;
    if (!detail.empty()) std::cerr << ": " << detail;
    std::cerr << '\n';
}

void SqliteDatabase::Closer::operator()(sqlite3* db) const {
    // The v2 close accepts a connection that still has unfinalized statements and puts off the
    // real close until the last of them is gone.
    sqlite3_close_v2(db);
}

std::optional<SqliteDatabase> SqliteDatabase::open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    // SQLITE_OPEN_NOMUTEX drops SQLite's own lock on the connection, so two threads must not use
    // it at the same time.
    const int rc = sqlite3_open_v2(file.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        logStoreError("cannot open " + file.string(), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        // SQLite can hand back a handle even when opening fails, so it is closed here; closing a
        // null one does nothing.
        sqlite3_close_v2(raw);
        return std::nullopt;
    }
    sqlite3_extended_result_codes(raw, 1);
    return SqliteDatabase(raw);
}

SqliteDatabase::Cache::~Cache() {
    for (auto& [sql, cached] : statements) sqlite3_finalize(cached.stmt);
}

// Lends out the kept statement when it is free, else compiles a new one. Only read-only statements
// are kept: an INSERT is compiled on every call and finalized together with its SqliteStatement.
SqliteStatement SqliteDatabase::prepare(std::string_view sql) {
    auto found = cache_->statements.find(std::string(sql));
    if (found != cache_->statements.end() && !found->second.inUse) {
        found->second.inUse = true;
        return SqliteStatement(db_.get(), found->second.stmt, found->first, &found->second.inUse);
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        logStoreError("cannot prepare \"" + std::string(sql) + "\"", sqlite3_errmsg(db_.get()));
        sqlite3_finalize(stmt);
        return SqliteStatement(db_.get(), nullptr, sql, nullptr);
    }
    // Schema statements and a text already in use get a statement of their own.
    if (found != cache_->statements.end() || sqlite3_stmt_readonly(stmt) == 0)
        return SqliteStatement(db_.get(), stmt, sql, nullptr);
    auto [it, added] = cache_->statements.emplace(std::string(sql), Cached{stmt, true});
    // The flag's address goes into the statement's deleter. It stays valid as the cache grows,
    // because unordered_map does not move its elements, and when the database object is moved,
    // because the map sits behind a unique_ptr.
    return SqliteStatement(db_.get(), stmt, it->first, &it->second.inUse);
}

bool SqliteDatabase::exec(std::string_view sql) {
    return prepare(sql).run();
}

int64_t SqliteDatabase::changes() const {
    return sqlite3_changes64(db_.get());
}

std::string SqliteDatabase::lastError() const {
    return sqlite3_errmsg(db_.get());
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* stmt) const {
    if (!inUse) {
        sqlite3_finalize(stmt);
        return;
    }
    // The reset ends a read that was left half way. It does not clear bound values, so without the
    // next call they would leak into the next use of the same text.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    *inUse = false;
}

SqliteStatement::SqliteStatement(sqlite3* db, sqlite3_stmt* stmt, std::string_view sql, bool* inUse)
    : db_(db), stmt_(stmt, Finalizer{inUse}), sql_(sql) {}

void SqliteStatement::bindResult(int rc, int index) {
    if (rc == SQLITE_OK) return;
    // Never set back to true: one failed bind stops the whole statement, since SQLite would
    // otherwise run it with NULL in that place.
    bindOk_ = false;
    logStoreError("cannot bind value " + std::to_string(index) + " of \"" + sql_ + "\"", sqlite3_errstr(rc));
}

// A view whose data pointer is null, such as a default-constructed one, is bound as NULL and not
// as an empty text.
SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    if (!stmt_) return *this;
    // SQLITE_TRANSIENT: SQLite copies the text, so the caller's buffer may go away.
    bindResult(
        sqlite3_bind_text64(stmt_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        index);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
    if (!stmt_) return *this;
    bindResult(sqlite3_bind_int64(stmt_.get(), index, value), index);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    if (!stmt_) return *this;
    bindResult(sqlite3_bind_double(stmt_.get(), index, value), index);
    return *this;
}

SqliteStatement::Step SqliteStatement::step() {
    if (!stmt_ || !bindOk_) return Step::error;
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return Step::row;
    if (rc == SQLITE_DONE) return Step::done;
    logStoreError("cannot run \"" + sql_ + "\"", sqlite3_errmsg(db_));
    return Step::error;
}

bool SqliteStatement::run() {
    Step s = step();
    while (s == Step::row) s = step();
    return s == Step::done;
}

std::string SqliteStatement::text(int column) const {
    // The text is fetched before its length: the fetch may convert the value, and the byte count
    // must be that of the converted form.
    const auto* p = sqlite3_column_text(stmt_.get(), column);
    if (!p) return {};
    return std::string(reinterpret_cast<const char*>(p),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_.get(), column)));
}

int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(stmt_.get(), column);
}

double SqliteStatement::real(int column) const {
    return sqlite3_column_double(stmt_.get(), column);
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_.get(), column) == SQLITE_NULL;
}

// Ask this before text() on the same column, because SQLite leaves the reported type undefined
// after a conversion.
bool SqliteStatement::isNumeric(int column) const {
    const int type = sqlite3_column_type(stmt_.get(), column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

SqliteReadTransaction::SqliteReadTransaction(SqliteDatabase& db) : db_(db) {
    // Autocommit is off while a transaction is open. In that case began_ stays false and the
    // destructor leaves the outer transaction alone.
    if (sqlite3_get_autocommit(db.handle()) != 0) began_ = db.exec("BEGIN");
}

SqliteReadTransaction::~SqliteReadTransaction() {
    if (began_) db_.exec("COMMIT");
}

// Inside an open transaction this one does not begin, and commit() then returns false, so check
// began() before writing.
SqliteWriteTransaction::SqliteWriteTransaction(SqliteDatabase& db) : db_(db) {
    if (sqlite3_get_autocommit(db.handle()) != 0) began_ = db.exec("BEGIN IMMEDIATE");
}

SqliteWriteTransaction::~SqliteWriteTransaction() {
    // A failed statement may have ended the transaction already.
    if (began_ && !done_ && sqlite3_get_autocommit(db_.handle()) == 0) db_.exec("ROLLBACK");
}

bool SqliteWriteTransaction::commit() {
    if (!began_ || done_) return false;
    if (!db_.exec("COMMIT")) return false;  // still open: the destructor rolls it back
    done_ = true;
    return true;
}

}  // namespace fg
