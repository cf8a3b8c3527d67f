#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fgtest {

inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a database file (outside the app), for a test to damage its schema; throws when
// it fails, so a damage that did not happen cannot pass for one.
inline void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    if (!ok) throw std::runtime_error(sql + ": " + why);
}

// The ways a database file is found broken: cut short, zeroed, overwritten, emptied, or missing a
// table or a column the app uses. Each changes the file in place.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

inline void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

inline std::vector<Damage> damages() {
    namespace fs = std::filesystem;
    return {
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"zeroed", [](const fs::path& f) { writeBytes(f, std::string(fs::file_size(f), '\0')); }},
        {"random bytes",
         [](const fs::path& f) {
             std::mt19937 random(7);
             std::string bytes(fs::file_size(f), '\0');
             for (char& c : bytes) c = static_cast<char>(random() & 0xff);
             writeBytes(f, bytes);
         }},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"missing a table", [](const fs::path& f) { runSql(f, "DROP TABLE foodsEn"); }},
        {"missing a column",
         [](const fs::path& f) { runSql(f, "ALTER TABLE breakfast RENAME COLUMN introDate TO day"); }},
    };
}

}  // namespace fgtest
