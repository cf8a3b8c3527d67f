#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/Tables.h"

// The columns of every table the app uses, in the order the tables hold them. The statements that
// make and read the tables, the build of the shipped database and the start-up check of a
// database file all take them from here, so the check asks for exactly what the code uses.
namespace fg::schema {

struct Column {
    std::string_view name;
    std::string_view declaration;  // empty: no declared type
};

inline constexpr std::array<Column, 5> kEntryColumns = {{{"id", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                                                         {"name", ""},
                                                         {"FGS", ""},
                                                         {"image", ""},
                                                         {"introDate", ""}}};
inline constexpr std::array<Column, 8> kFoodColumns = {{{"id", "INTEGER PRIMARY KEY"},
                                                        {"name", "TEXT"},
                                                        {"foodType", "TEXT"},
                                                        {"image", "TEXT"},
                                                        {"nMeasure", "INTEGER"},
                                                        {"measure", "TEXT"},
                                                        {"quantity", "TEXT"},
                                                        {"FGS", "REAL"}}};
inline constexpr std::array<Column, 7> kTipColumns = {{{"Id", "INTEGER PRIMARY KEY"},
                                                       {"English", "TEXT"},
                                                       {"Spanish", "TEXT"},
                                                       {"French", "TEXT"},
                                                       {"Italian", "TEXT"},
                                                       {"German", "TEXT"},
                                                       {"Portuguese", "TEXT"}}};
inline constexpr std::array<Column, 7> kCustomFoodColumns = {{{"id", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                                                              {"name", ""},
                                                              {"measure", ""},
                                                              {"quantity", ""},
                                                              {"FGS", ""},
                                                              {"type", ""},
                                                              {"image", ""}}};
// The store's own count of days with entries and its notes (EntryDays).
inline constexpr std::string_view kEntryDaysTable = "entryDays";
inline constexpr std::array<Column, 2> kEntryDayColumns = {
    {{"day", "TEXT PRIMARY KEY"}, {"entries", "INTEGER NOT NULL"}}};
inline constexpr std::string_view kStoreMetaTable = "storeMeta";
inline constexpr std::array<Column, 2> kStoreMetaColumns = {{{"key", "TEXT PRIMARY KEY"}, {"value", "TEXT"}}};

// The position of a column, for reading a row selected with names(columns). A name that is not
// in the list does not compile.
template <size_t N>
consteval int at(const std::array<Column, N>& columns, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (columns[i].name == name) return static_cast<int>(i);
    throw std::logic_error("no such column");
}

// "id, name, FGS" from column `from` on (1 leaves out the key, for an INSERT).
inline std::string names(std::span<const Column> columns, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < columns.size(); ++i) {
        if (!out.empty()) out += ", ";
        out += columns[i].name;
    }
    return out;
}

// "(id INTEGER PRIMARY KEY, name TEXT, ...)", for CREATE TABLE.
inline std::string definition(std::span<const Column> columns) {
    std::string out = "(";
    for (const Column& c : columns) {
        if (out.size() > 1) out += ", ";
        out += c.name;
        if (!c.declaration.empty()) {
            out += ' ';
            out += c.declaration;
        }
    }
    return out + ")";
}

// One object of a database as sqlite_master lists it: its kind ("table", "index" or "trigger"),
// its name and the table it belongs to (a table's own name).
struct Listed {
    std::string type;
    std::string name;
    std::string table;
    auto operator<=>(const Listed&) const = default;
};

struct TableNeed {
    std::string_view table;
    std::span<const Column> columns;
    bool shipped;  // must come in the shipped file; the app makes the others at start when missing
                   // (the build ships them too, empty)
};

// Every table the app reads or writes, with the columns it uses.
inline std::vector<TableNeed> neededTables() {
    std::vector<TableNeed> out;
    for (std::string_view t : kFoodTables) out.push_back({t, kFoodColumns, true});
    for (std::string_view t : kTipTables) out.push_back({t, kTipColumns, true});
    for (std::string_view t : kMealTables) out.push_back({t, kEntryColumns, false});
    out.push_back({kCustomFoodsTable, kCustomFoodColumns, false});
    out.push_back({kEntryDaysTable, kEntryDayColumns, false});
    out.push_back({kStoreMetaTable, kStoreMetaColumns, false});
    return out;
}

}  // namespace fg::schema
