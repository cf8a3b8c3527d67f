#pragma once
#include <filesystem>
#include <string>

namespace fg {

struct DatabaseCopyResult {
    enum class Status { alreadyThere, copied, shippedUnreadable, copyFailed };
    Status status;
    std::string message;  // what went wrong, for the person; empty when all is well
    bool ok() const { return status == Status::alreadyThere || status == Status::copied; }
};

// Makes sure the diary database exists in the documents folder: a copy there that can be
// opened for reading is never replaced; otherwise the shipped file is copied whole, through a
// temporary name and a rename, so a copy cut short is never taken for a good one.
DatabaseCopyResult ensureDatabaseCopy(const std::filesystem::path& shipped,
                                      const std::filesystem::path& documentsCopy);

}  // namespace fg
