#include "app/store/DatabaseCheck.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "app/store/Schema.h"

namespace fg {

namespace fs = std::filesystem;

namespace {

using S = DatabaseVerdict::State;

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

// What a failing SQLite call says about the file: its bytes are wrong, or something else is.
S stateOf(int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT) return S::damaged;
    // A read past the end of a file cut short.
    if (rc == SQLITE_IOERR_SHORT_READ) return S::damaged;
    return S::unopenable;
}

DatabaseVerdict failed(sqlite3* db, int rc, const std::string& what) {
    return {stateOf(rc), what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

// Runs a statement with one text parameter (may be null) and hands each row's first column on.
template <typename Row>
int eachRow(sqlite3* db, const char* sql, const char* param, Row row) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt(raw);
    if (rc != SQLITE_OK) return rc;
    if (param) sqlite3_bind_text(raw, 1, param, -1, SQLITE_TRANSIENT);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        row(text ? reinterpret_cast<const char*>(text) : "");
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Every object of the file as sqlite_master lists it; nothing when the listing cannot be read (it
// adds nothing to the verdict).
std::vector<schema::Listed> listObjects(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name FROM sqlite_master", -1, &raw, nullptr) !=
        SQLITE_OK)
        return {};
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt(raw);
    auto text = [raw](int column) {
        const unsigned char* t = sqlite3_column_text(raw, column);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    std::vector<schema::Listed> out;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) out.push_back({text(0), text(1), text(2)});
    if (rc != SQLITE_DONE) return {};
    return out;
}

bool renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without RENAME_NOREPLACE: check, then rename.
    std::error_code ec;
    if (fs::exists(to, ec)) {
        errno = EEXIST;
        return false;
    }
    fs::rename(from, to, ec);
    return !ec;
}

std::string stamp(int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The files SQLite keeps beside a database while it writes; they belong to it.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

fs::path withSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

}  // namespace

namespace {

DatabaseVerdict check(const fs::path& file, bool readOnly) {
    sqlite3* raw = nullptr;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (rc != SQLITE_OK) return failed(raw, rc, "cannot open");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);

    std::string problem;
    rc = eachRow(raw, "PRAGMA quick_check", nullptr, [&](const char* line) {
        if (problem.empty() && std::strcmp(line, "ok") != 0) problem = line;
    });
    if (rc != SQLITE_OK) return failed(raw, rc, "quick check");
    if (!problem.empty()) return {S::damaged, "quick check: " + problem};

    for (const schema::TableNeed& need : schema::neededTables()) {
        const std::string table(need.table);
        std::vector<std::string> columns;
        rc = eachRow(raw, "SELECT name FROM pragma_table_info(?1)", table.c_str(),
                     [&](const char* name) { columns.emplace_back(name); });
        if (rc != SQLITE_OK) return failed(raw, rc, "columns of " + table);
        if (columns.empty()) {
            if (need.shipped) return {S::damaged, "no table " + table};
            continue;  // the app makes it
        }
        for (const schema::Column& c : need.columns) {
            bool found = false;
            for (const std::string& have : columns) found = found || have == c.name;
            if (!found) return {S::damaged, "table " + table + " has no column " + std::string(c.name)};
        }
    }
    return {S::sound, "", listObjects(raw)};
}

}  // namespace

DatabaseVerdict checkDatabaseFile(const fs::path& file, bool mayRecover) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return {S::missing, ""};
    if (ec) return {S::unopenable, file.string() + ": " + ec.message()};
    if (!fs::is_regular_file(status)) return {S::unopenable, file.string() + " is not a file"};
    // Read-only first: a connection that may write also tidies the files beside the database
    // (a stray log), which must go aside with a damaged one untouched.
    DatabaseVerdict verdict = check(file, /*readOnly=*/true);
    // A journal left by a kill cannot be rolled back read-only; the app's own connection would.
    if (verdict.state == S::unopenable && mayRecover) verdict = check(file, /*readOnly=*/false);
    return verdict;
}

fs::path keepDamagedAside(const fs::path& file, int64_t epochSeconds) {
    const std::string base = file.stem().string() + ".damaged-" + stamp(epochSeconds);
    const std::string extension = file.extension().string();
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const fs::path target =
            file.parent_path() / (base + (n == 1 ? "" : "-" + std::to_string(n)) + extension);
        bool taken = fs::exists(target, ec);
        for (const char* c : kCompanions) taken = taken || fs::exists(withSuffix(target, c), ec);
        if (taken) continue;
        // The journal first: a journal left beside a fresh copy would be played into it.
        std::vector<const char*> moved;
        bool ok = true;
        for (const char* c : kCompanions) {
            if (!fs::exists(withSuffix(file, c), ec)) continue;
            if (!renameNoReplace(withSuffix(file, c), withSuffix(target, c))) {
                ok = false;
                break;
            }
            moved.push_back(c);
        }
        if (ok && renameNoReplace(file, target)) return target;
        const bool lostRace = errno == EEXIST;
        for (const char* c : moved) (void)renameNoReplace(withSuffix(target, c), withSuffix(file, c));
        if (!lostRace) return {};
    }
    return {};
}

}  // namespace fg
