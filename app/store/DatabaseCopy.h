#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace fg {

struct DatabaseCopyResult {
    enum class Status {
        alreadyThere,     // a sound copy, used as it is
        copied,           // there was none: the shipped file was copied
        replacedDamaged,  // a damaged copy was kept aside (keptAside) and the shipped file copied
        shippedUnusable,  // the shipped file is missing or damaged: nothing was changed
        cannotKeepAside,  // the damaged copy could not be moved: nothing was changed
        unopenable,       // the copy could not be looked at (no access, locked): nothing was changed
        copyFailed,       // the shipped file could not be written to the documents folder
    };
    Status status;
    std::string detail;               // what was found or what failed, for the log
    std::filesystem::path keptAside;  // where the damaged copy went
    bool prepared = false;            // the copy put in place is the one `prepare` worked on
    bool ok() const {
        return status == Status::alreadyThere || status == Status::copied ||
               status == Status::replacedDamaged;
    }
};

// Makes sure a sound diary database is in the documents folder. A copy there that SQLite finds
// whole and that holds the app's tables and columns is used unchanged. One that is damaged is
// never deleted: it is kept aside under a name that says so (stamped with `nowEpoch`). Where a
// copy is needed the shipped file is checked the same way first, then copied whole through a
// temporary name and a rename, so a copy cut short is never taken for a good one.
//
// `prepare`, when given, works on the copy while it is still under its temporary name (before it
// is flushed and renamed into place), so that what it writes costs no syncs of its own. When it
// fails, the copy is made again as shipped. The shipped file's check runs beside the copying and
// the preparation; a copy whose source fails it is removed and nothing is changed.
using PrepareCopy = std::function<bool(const std::filesystem::path& temporaryCopy)>;
DatabaseCopyResult ensureDatabaseCopy(const std::filesystem::path& shipped,
                                      const std::filesystem::path& documentsCopy, int64_t nowEpoch,
                                      const PrepareCopy& prepare = {});

}  // namespace fg
