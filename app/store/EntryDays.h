#pragma once
#include <string_view>
#include <vector>

#include "app/store/DbFunctions.h"

// The count of days with entries, kept by the database itself: a table of local dates, each with
// how many entries it holds, that triggers on the meal tables keep up to date. Counting the days
// then reads one row per day, never the entries. The dates are local, so the table also notes
// the time zone it was made in and is made again from the entries when the zone is another.
namespace fg::entryDays {

// The statements of the table and the triggers of the meal table `table` (a fixed literal).
std::vector<dbFunctions::SchemaObject> schemaFor(std::string_view table);
// The table must be made again before it is next read (a meal table was dropped).
[[nodiscard]] bool invalidate(Db& db);
// The number of days with any entry; the table is made again first when needed.
long long countDays(Db& db);

}  // namespace fg::entryDays
