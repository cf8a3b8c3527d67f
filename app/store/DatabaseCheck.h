#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/store/Schema.h"

namespace fg {

struct DatabaseVerdict {
    enum class State {
        sound,       // SQLite finds it whole and it holds every table and column the app uses
        missing,     // no such file
        damaged,     // not a database, malformed, or a table or column is missing
        unopenable,  // could not be looked at (no access, locked, an input error): not its content
    };
    State state;
    std::string detail;  // what was found, for the log; empty when sound
    // What a sound file holds, as sqlite_master lists it; empty when it could not be read.
    std::vector<schema::Listed> objects;
};

// Looks at a database file without creating it: SQLite's quick check, then every table of the
// app's schema that the file must hold (the shipped ones) and the columns of every table it holds;
// a sound file's verdict also lists what it holds.
// The file is read, not changed, except where `mayRecover` (the documents copy) and a journal left
// by a kill has to be rolled back first, as the app's own connection would: that is not damage.
DatabaseVerdict checkDatabaseFile(const std::filesystem::path& file, bool mayRecover);

// Moves a damaged database beside itself under a name that says so and when
// ("mydatabase.damaged-20260302-090000.sqlite", then "-2", ... : an earlier one is never
// replaced), with its journal, so that neither is lost nor applied to a fresh copy. Returns the
// new path, empty when it could not be moved (then nothing was moved).
std::filesystem::path keepDamagedAside(const std::filesystem::path& file, int64_t epochSeconds);

}  // namespace fg
