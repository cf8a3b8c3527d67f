#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "app/store/DatabaseCheck.h"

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
    bool prepared = false;            // the copy put in place holds what `prepare` makes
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
// `prepare`, when given, works on the copy while it is still under its temporary name, before it
// is renamed into place, so that what it writes is never half in place. It runs once the shipped
// file has passed its check, and only when its `needed` says so from that check's verdict (what
// the shipped file holds); without a `needed`, always. When it fails, the copy is made again as
// shipped. The copy is written and flushed while the shipped file is checked; a copy whose source
// fails the check is removed and nothing is changed.
struct PrepareCopy {
    using Work = std::function<bool(const std::filesystem::path& temporaryCopy)>;
    using Needed = std::function<bool(const DatabaseVerdict& shipped)>;

    PrepareCopy() = default;
    // Not explicit: a plain function is a preparation that always has work to do.
    template <typename F,
              typename = std::enable_if_t<std::is_invocable_r_v<bool, F&, const std::filesystem::path&>>>
    PrepareCopy(F work) : work(std::move(work)) {}
    PrepareCopy(Needed needed, Work work) : needed(std::move(needed)), work(std::move(work)) {}
    explicit operator bool() const { return static_cast<bool>(work); }

    Needed needed;  // empty: always needed
    Work work;
};
DatabaseCopyResult ensureDatabaseCopy(const std::filesystem::path& shipped,
                                      const std::filesystem::path& documentsCopy, int64_t nowEpoch,
                                      const PrepareCopy& prepare = {});

}  // namespace fg
