#include "app/store/DiaryRows.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/store/Schema.h"

namespace fg::diaryRows {

namespace {

// Wider than any zone's distance from UTC, so the range read holds every row of the days.
constexpr double kZoneMargin = 30 * 3600;
constexpr double kSecondsPerDay = 86400;

}  // namespace

std::optional<double> parseStoredNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> numberColumn(const SqliteStatement& row, int column) {
    // Rows written by the app hold text; a number stored as a number is taken as it is.
    if (row.isNumeric(column)) return row.real(column);
    return parseStoredNumber(row.text(column));
}

bool readEntry(const SqliteStatement& row, DiaryEntry& entry) {
    using schema::at;
    using schema::kEntryColumns;
    entry.id = row.integer(at(kEntryColumns, "id"));
    entry.name = row.text(at(kEntryColumns, "name"));
    entry.FGS = numberColumn(row, at(kEntryColumns, "FGS")).value_or(0);
    entry.image = row.text(at(kEntryColumns, "image"));
    const auto date = numberColumn(row, at(kEntryColumns, "introDate"));
    entry.introDate = date ? static_cast<int64_t>(std::floor(*date)) : 0;
    return date.has_value();
}

bool forEntriesOnDays(Db& db, std::string_view table, int64_t firstDay, int64_t lastDay,
                      const std::function<void(const DiaryEntry&, int64_t day)>& visit) {
    // The same expression as the table's index, so SQLite reads only the rows in range.
    std::string sql = "SELECT ";
    sql += schema::names(schema::kEntryColumns);
    sql += " FROM ";
    sql += table;
    sql += " WHERE CAST(introDate AS REAL) >= ?1 AND CAST(introDate AS REAL) < ?2 ORDER BY id";
    auto stmt = db.sql.prepare(sql);
    stmt.bind(1, static_cast<double>(firstDay) * kSecondsPerDay - kZoneMargin)
        .bind(2, static_cast<double>(lastDay + 1) * kSecondsPerDay + kZoneMargin);
    DiaryEntry entry;
    auto step = stmt.step();
    for (; step == SqliteStatement::Step::row; step = stmt.step()) {
        if (!readEntry(stmt, entry)) continue;
        const int64_t day = localDayNumber(entry.introDate);
        if (day >= firstDay && day <= lastDay) visit(entry, day);
    }
    return step == SqliteStatement::Step::done;
}

}  // namespace fg::diaryRows
