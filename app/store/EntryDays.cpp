/*
 * Keeps, for each local calendar day, the number of meal entries dated on it, so that the count of
 * days in use needs no walk through the diary. Triggers from schemaFor adjust the entryDays rows
 * as entries come, go or change date. Which day a moment falls on depends on the time zone, so
 * storeMeta holds the signature of the zone the rows were made in. countDays compares it with the
 * present zone and rebuilds the rows when it differs or is missing.
 */
#include "app/store/EntryDays.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "app/store/Schema.h"
#include "app/store/Tables.h"

namespace fg::entryDays {

namespace {

// While this key has no row in storeMeta, the counts are taken as out of date.
constexpr std::string_view kZoneKey = "entryDaysZone";

// Whether a stored date reads as a number, as the store reads it: a number, or a text of
// digits with at most one point and one leading minus. Others are dated on no day.
std::string isDate(const std::string& v) {
    // `v` is an SQL expression such as NEW.introDate. '-5.5' passes; '--5' fails because two minus
    // signs are trimmed, '5-3' because a minus is left inside, '1.2.3' for its two points, and '-'
    // for want of a digit.
    return "(typeof(" + v + ") IN ('integer', 'real') OR (typeof(" + v + ") = 'text' AND " + v +
           " GLOB '*[0-9]*' AND ltrim(" + v + ", '-') NOT GLOB '*[^0-9.]*' AND length(" + v +
           ") - length(ltrim(" + v + ", '-')) <= 1 AND length(" + v + ") - length(replace(" + v +
           ", '.', '')) <= 1))";
}

// In UTC, 86399 gives 1970-01-01 and 86400 gives 1970-01-02; in another zone the same values may
// fall on other days.
std::string localDay(const std::string& v) {
    return "date(CAST(" + v + " AS REAL), 'unixepoch', 'localtime')";
}

// What names the process's time zone: TZ as given, and the zone's names and offset.
std::string zoneSignature() {
    // tzset must come first, as it fills tzname and timezone from TZ. With TZ set to EST5EDT the
    // signature is "EST5EDT|EST|EDT|18000"; timezone is the standard offset, so a change to summer
    // time alone forces no rebuild.
    tzset();
    const char* tz = std::getenv("TZ");
    return std::string(tz ? tz : "") + "|" + tzname[0] + "|" + tzname[1] + "|" + std::to_string(timezone);
}

bool rebuild(Db& db) {
    std::string rows;
    for (std::string_view table : kMealTables) {
        // UNION ALL keeps equal days apart: two lunches and a dinner on one day must count 3, or
        // the remove trigger would delete the day too early.
        if (!rows.empty()) rows += " UNION ALL ";
        rows += "SELECT " + localDay("introDate") + " AS day FROM " + std::string(table) + " WHERE " +
                isDate("introDate");
    }
    // Taking the write lock at once keeps other connections from adding entries between the count
    // and the commit. BEGIN fails inside an open transaction, so countDays has to be called
    // outside one.
    if (!db.sql.exec("BEGIN IMMEDIATE")) return false;
    const bool ok = db.sql.exec("DELETE FROM entryDays") &&
                    db.sql.exec("INSERT INTO entryDays (day, entries) SELECT day, COUNT(*) FROM (" + rows +
                                ") WHERE day IS NOT NULL GROUP BY day");
    if (ok) {
        auto stmt = db.sql.prepare("INSERT OR REPLACE INTO storeMeta (key, value) VALUES (?1, ?2)");
        stmt.bind(1, kZoneKey).bind(2, zoneSignature());
        if (stmt.run()) return db.sql.exec("COMMIT");
    }
    (void)db.sql.exec("ROLLBACK");
    return false;
}

bool tablesExist(Db& db) {
    for (std::string_view table : kMealTables) {
        auto stmt = db.sql.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
        stmt.bind(1, table);
        if (stmt.step() != SqliteStatement::Step::row) return false;
    }
    return true;
}

}  // namespace

std::vector<dbFunctions::SchemaObject> schemaFor(std::string_view table) {
    const std::string t(table);
    const std::string days(schema::kEntryDaysTable), meta(schema::kStoreMetaTable);
    const std::string add = "INSERT INTO entryDays (day, entries) VALUES (" + localDay("NEW.introDate") +
                            ", 1) ON CONFLICT(day) DO UPDATE SET entries = entries + 1;";
    // A day's row goes when its last entry does, so the number of rows is the number of days: from
    // 2 entries, one delete leaves 1 and the next removes the row.
    const std::string remove =
        "UPDATE entryDays SET entries = entries - 1 WHERE day = " + localDay("OLD.introDate") +
        "; DELETE FROM entryDays WHERE entries <= 0;";
    // A change of date takes two triggers because the old and the new value may each be readable
    // or not. They may fire in either order: on an unchanged day, a count of 1 ends at 1 both
    // ways.
    return {
        {{"table", days, days},
         "CREATE TABLE IF NOT EXISTS " + days + " " + schema::definition(schema::kEntryDayColumns) +
             " WITHOUT ROWID"},
        {{"table", meta, meta},
         "CREATE TABLE IF NOT EXISTS " + meta + " " + schema::definition(schema::kStoreMetaColumns)},
        {{"trigger", t + "_dayAdded", t},
         "CREATE TRIGGER IF NOT EXISTS " + t + "_dayAdded AFTER INSERT ON " + t + " WHEN " +
             isDate("NEW.introDate") + " BEGIN " + add + " END"},
        {{"trigger", t + "_dayRemoved", t},
         "CREATE TRIGGER IF NOT EXISTS " + t + "_dayRemoved AFTER DELETE ON " + t + " WHEN " +
             isDate("OLD.introDate") + " BEGIN " + remove + " END"},
        {{"trigger", t + "_dayMovedFrom", t},
         "CREATE TRIGGER IF NOT EXISTS " + t + "_dayMovedFrom AFTER UPDATE OF introDate ON " + t + " WHEN " +
             isDate("OLD.introDate") + " BEGIN " + remove + " END"},
        {{"trigger", t + "_dayMovedTo", t},
         "CREATE TRIGGER IF NOT EXISTS " + t + "_dayMovedTo AFTER UPDATE OF introDate ON " + t + " WHEN " +
             isDate("NEW.introDate") + " BEGIN " + add + " END"},
    };
}

bool invalidate(Db& db) {
    auto stmt = db.sql.prepare("DELETE FROM storeMeta WHERE key = ?1");
    stmt.bind(1, kZoneKey);
    return stmt.run();
}

long long countDays(Db& db) {
    // The rebuild reads all the meal tables, so with one missing the answer is -1, which means
    // unknown; 0 is a real count.
    if (!tablesExist(db)) return -1;
    bool current = false;
    {
        auto stmt = db.sql.prepare("SELECT value FROM storeMeta WHERE key = ?1");
        stmt.bind(1, kZoneKey);
        // A missing row also counts as not current, so entries stored before the triggers existed
        // are picked up by the first rebuild.
        current = stmt.step() == SqliteStatement::Step::row && stmt.text(0) == zoneSignature();
    }  // the read ends before a rebuild writes
    if (!current && !rebuild(db)) return -1;
    auto stmt = db.sql.prepare("SELECT COUNT(*) FROM entryDays");
    return stmt.step() == SqliteStatement::Step::row ? stmt.integer(0) : -1;
}

}  // namespace fg::entryDays
