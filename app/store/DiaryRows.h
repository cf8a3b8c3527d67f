#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "app/store/DbFunctions.h"

// Row conversion and the date-range reads shared by the store's source files.
namespace fg::diaryRows {

// The number held by a stored value: the whole text as a finite decimal number.
std::optional<double> parseStoredNumber(std::string_view text);
// A number column of the current row, whatever SQLite type it is stored as.
std::optional<double> numberColumn(const SqliteStatement& row, int column);

// The current row as a record. False when its introDate is not a number (it is then dated on
// no day; the record keeps the stored text).
bool readEntry(const SqliteStatement& row, DiaryEntry& entry);

// Calls `visit` with every entry of the meal table `table` (a fixed literal) whose local date
// lies from day number `firstDay` to `lastDay`, in id order, with that day number. The index
// on the date narrows the rows read to those near the days; each is then dated exactly by its
// local day, month and year. False when the read failed.
bool forEntriesOnDays(Db& db, std::string_view table, int64_t firstDay, int64_t lastDay,
                      const std::function<void(const DiaryEntry&, int64_t day)>& visit);

}  // namespace fg::diaryRows
