#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/DayFigures.h"
#include "app/core/LocalDate.h"
#include "app/store/Records.h"
#include "app/store/Schema.h"
#include "app/store/Sqlite.h"
#include "engine/core/Clock.h"

namespace fg {

// The open diary database and the clock that says what "now" and "today" are.
struct Db {
    SqliteDatabase sql;
    const eng::Clock* clock;  // non-owning: the app's clock outlives the connection
};

// Which meal tables hold an entry on a date, in the order of kMealTables.
using PeriodFlags = std::array<bool, 5>;

// Every read and write of the diary database. Table names are checked against the app's
// fixed list (Tables.h); every value is a bound parameter. Writes return false on failure,
// which is logged; reads of a refused table give nothing.
namespace dbFunctions {

// Opens (creating when missing) `file` in `documentsFolder`. The name must be a plain file
// name, so nothing from outside can point the app at another folder. Empty on failure.
std::unique_ptr<Db> setUpDatabase(const std::filesystem::path& documentsFolder, std::string_view file,
                                  const eng::Clock& clock);

// One thing a schema statement of the app makes.
struct SchemaObject {
    schema::Listed listed;  // as sqlite_master lists it once made
    std::string statement;  // CREATE ... IF NOT EXISTS
};

// Creates a meal table unless it exists, with the index that lets a day's rows be found
// without reading the whole table.
[[nodiscard]] bool createTable(std::string_view table, Db& db);
// Creates the table of the user's own foods ("foods") unless it exists.
[[nodiscard]] bool createFoodTable(std::string_view table, Db& db);
// What createAppTables makes, statement by statement in its order.
std::vector<SchemaObject> appSchema();
// Whether a database whose sqlite_master lists `objects` holds every object of appSchema(), each
// of its kind and on its table: then none of the statements would change it.
bool holdsAppSchema(const std::vector<schema::Listed>& objects);
// Every table of the app (the meals' and the custom foods'), in one transaction: all or none.
// A database that holds them all already (holdsAppSchema, from one read of sqlite_master) is left
// as it is without running the statements; when anything is missing or the read fails, they all
// run.
[[nodiscard]] bool createAppTables(Db& db);
// The same in a database file nobody else has open (a copy not yet in its place), without a
// journal or syncs: its caller flushes the whole file once. False on failure, when the file may
// be left half changed.
[[nodiscard]] bool createAppTablesInCopy(const std::filesystem::path& file, const eng::Clock& clock);
// Drops a meal table (the reset of all progress).
[[nodiscard]] bool dropTable(std::string_view table, Db& db);

// Appends an entry dated now.
[[nodiscard]] bool insertData(std::string_view table, std::string_view name, double FGS,
                              std::string_view image, Db& db);
// Appends an entry dated `date` (logging for another day).
[[nodiscard]] bool insertDataTimeTravel(std::string_view table, std::string_view name, double FGS,
                                        std::string_view image, int64_t date, Db& db);
// Deletes the one row the user tapped: the row with the entry's id, provided it still holds
// the entry's name. Another entry of the same name and second stays. False when nothing was
// deleted.
[[nodiscard]] bool deleteDiaryData(std::string_view table, const DiaryEntry& entry, Db& db);

// Appends one of the user's own foods or dishes to a food table.
[[nodiscard]] bool insertFood(std::string_view table, std::string_view name, std::string_view foodType,
                              std::string_view image, int64_t nMeasure, std::string_view measure,
                              std::string_view quantity, double FGS, Db& db);
// Deletes every row of the food table with that name and that food type.
[[nodiscard]] bool deleteCustomBtnData(std::string_view table, std::string_view name,
                                       std::string_view foodType, Db& db);

// Appends every row of the meal table, in the order they were stored. False on failure.
bool loadData(std::string_view table, std::vector<DiaryEntry>& list, Db& db);
// Appends every row of the tip table, in row order. False on failure.
bool loadTips(std::string_view table, std::vector<TipRecord>& list, Db& db);
// The foods whose food type is exactly `foodType`, in row order.
std::vector<FoodRecord> searchFoodType(std::string_view foodType, std::string_view table, Db& db);
// The meal table's entries named exactly `name`, in row order.
std::vector<DiaryEntry> searchFoodPeriod(std::string_view name, std::string_view table, Db& db);

// How many entries named `name` are dated later than now - 7 days (later than now counts too).
int lastWeek(std::string_view name, std::string_view table, Db& db);
// The sum of the FGS of the table's entries dated today.
double todayFGS(std::string_view table, Db& db);
// The same for the local date of `time`; no time means now.
double givenDayFGS(std::optional<int64_t> time, std::string_view table, Db& db);
// Adds the table's FGS of each day from the day of `time` back to the Monday of its week into
// `tableDays` (negative for exercise). A time on a Monday adds nothing.
void acumWeekFGS(int64_t time, std::string_view table, TableDays& tableDays, Db& db);
// The sums of the five tables on the local date of `time` (no time: today). The one reading of
// a day's figures: the home screen, the lists, the diary and the dish summary all use it.
DaySums daySums(std::optional<int64_t> time, Db& db);
// The week table of the day of `time`: every meal table's acumWeekFGS added together, the net of
// each day from that week's Monday to the day itself (see weekAccumulation for the figure).
TableDays weekTable(int64_t time, Db& db);
// For each meal table, whether it holds an entry dated on `date`.
PeriodFlags lookingForRegisters(const LocalDate& date, Db& db);

// The table's entries dated on the day of `time`, in the order they were stored.
std::vector<DiaryEntry> dailyTable(std::string_view table, int64_t time, Db& db);
// Whether the table holds an entry dated on the day of `time`.
bool existData(std::string_view table, int64_t time, Db& db);
// The day numbers from `firstDay` to `lastDay` on which any meal table holds an entry, each
// once, ascending: the day marks of a month grid in one read per table.
std::vector<int64_t> daysWithEntries(int64_t firstDay, int64_t lastDay, Db& db);
// The number of distinct days with an entry in any meal table, as decimal text.
std::string nDaysUsingForkGauge(Db& db);

}  // namespace dbFunctions

}  // namespace fg
