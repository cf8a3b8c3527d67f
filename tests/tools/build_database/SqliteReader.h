/*
 * Opens one SQLite file read-only and holds the connection for the object's lifetime. A query is
 * prepared, its parameters are bound by position, and the result is copied into plain strings
 * before the statement is finalized. The single-column form is built on the general one.
 */
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// Reads a built database back, the way a test wants to look at it: every cell as text.
class SqliteReader {
  public:
    explicit SqliteReader(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite may hand back a handle even when opening fails, and the destructor does not
            // run for a constructor that throws, so it is closed here.
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    ~SqliteReader() { sqlite3_close(db_); }
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;

    std::vector<std::vector<std::string>> rows(const std::string& sql,
                                               const std::vector<std::string>& params = {}) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in " + sql);
        // Parameter numbers start at 1 in SQLite: params[0] fills the first placeholder.
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(statement, static_cast<int>(i) + 1, params[i].c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::vector<std::string>> out;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const auto* text = sqlite3_column_text(statement, c);
                // A NULL cell becomes "<null>", which keeps it apart from an empty text.
                row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return out;
    }

    std::vector<std::string> column(const std::string& sql,
                                    const std::vector<std::string>& params = {}) const {
        std::vector<std::string> out;
        for (auto& row : rows(sql, params)) out.push_back(row.at(0));
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};
