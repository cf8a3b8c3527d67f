#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace fg {

// Reports a store failure where the developer and the user's log can see it. Failures are
// also returned to the caller: nothing here swallows one.
void logStoreError(std::string_view what, std::string_view detail);

class SqliteStatement;

// One open SQLite connection, closed when the object goes away.
class SqliteDatabase {
  public:
    // Opens (creating when missing) the database file. Empty on failure, which is logged.
    static std::optional<SqliteDatabase> open(const std::filesystem::path& file);

    SqliteDatabase(SqliteDatabase&&) noexcept = default;
    SqliteDatabase& operator=(SqliteDatabase&&) noexcept = default;

    // A statement with `?` placeholders; every value goes in through bind(). An invalid
    // statement (logged) fails every step. The compiled statement is kept and used again by
    // the next prepare of the same text, so the screens' repeated reads skip the parse.
    SqliteStatement prepare(std::string_view sql);
    // Runs SQL that takes no values (schema statements). False on failure, logged.
    bool exec(std::string_view sql);

    int64_t changes() const;
    std::string lastError() const;
    sqlite3* handle() const { return db_.get(); }

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };
    struct Cache {
        ~Cache();
        std::unordered_map<std::string, Cached> statements;
    };
    explicit SqliteDatabase(sqlite3* db) : db_(db), cache_(std::make_unique<Cache>()) {}
    // Declared after the handle, so the kept statements are finalized before it closes.
    std::unique_ptr<sqlite3, Closer> db_;
    std::unique_ptr<Cache> cache_;
};

// A prepared statement. Bind values (1-based, as SQLite counts), then step through the rows.
class SqliteStatement {
  public:
    enum class Step { row, done, error };

    bool valid() const { return stmt_ != nullptr; }

    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, int64_t value);
    SqliteStatement& bind(int index, double value);
    // False when a bind failed (logged); the statement then refuses to step.
    bool bound() const { return bindOk_; }

    // Next row, the end, or a failure (logged).
    Step step();
    // Steps a statement that returns no rows to its end. False on failure.
    bool run();

    // Column values of the current row (0-based columns). A NULL reads as "" or 0.
    std::string text(int column) const;
    int64_t integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    // True when the value is stored as an integer or a real rather than as text.
    bool isNumeric(int column) const;

  private:
    friend class SqliteDatabase;
    // Finalizes a statement of its own; a kept one is reset and handed back instead.
    struct Finalizer {
        bool* inUse = nullptr;  // non-owning: the flag of a kept statement in the database's cache
        void operator()(sqlite3_stmt* stmt) const;
    };
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt, std::string_view sql, bool* inUse);
    void bindResult(int rc, int index);

    sqlite3* db_ = nullptr;  // non-owning: the connection outlives its statements
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
    std::string sql_;  // kept for messages
    bool bindOk_ = true;
};

// Groups several reads under one shared lock, so a screen's run of reads checks the file once
// instead of once per statement. Changes nothing that is read; inside another transaction it
// does nothing.
class SqliteReadTransaction {
  public:
    explicit SqliteReadTransaction(SqliteDatabase& db);
    ~SqliteReadTransaction();
    SqliteReadTransaction(const SqliteReadTransaction&) = delete;
    SqliteReadTransaction& operator=(const SqliteReadTransaction&) = delete;

  private:
    SqliteDatabase& db_;
    bool began_ = false;
};

// Makes a run of writes whole: they all land on commit(), or none does when the object goes
// without one (or the commit fails). Takes the write lock at once, so a database that another
// writer holds is refused before anything is changed.
class SqliteWriteTransaction {
  public:
    explicit SqliteWriteTransaction(SqliteDatabase& db);
    ~SqliteWriteTransaction();
    SqliteWriteTransaction(const SqliteWriteTransaction&) = delete;
    SqliteWriteTransaction& operator=(const SqliteWriteTransaction&) = delete;

    bool began() const { return began_; }
    [[nodiscard]] bool commit();

  private:
    SqliteDatabase& db_;
    bool began_ = false;
    bool done_ = false;
};

}  // namespace fg
