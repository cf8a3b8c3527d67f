#include "app/store/DatabaseCopy.h"

#include <fstream>
#include <iterator>
#include <string>

#include "../support/TempDir.h"

namespace fs = std::filesystem;
using fg::DatabaseCopyResult;
using Status = DatabaseCopyResult::Status;

namespace {
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void write(const fs::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
}
}  // namespace

class DatabaseCopy : public fgtest::TempDirTest {};

TEST_F(DatabaseCopy, TheFirstStartCopiesByteForByteAndLaterStartsLeaveTheCopyAlone) {
    const fs::path shipped = dir_ / "shipped.sqlite", copy = dir_ / "docs.sqlite";
    std::string bytes("SQLite format 3\0with\0nul bytes and more", 40);
    write(shipped, bytes);
    EXPECT_EQ(fg::ensureDatabaseCopy(shipped, copy).status, Status::copied);
    EXPECT_EQ(read(copy), bytes);
    EXPECT_FALSE(fs::exists(dir_ / "docs.sqlite.copying"));

    write(copy, bytes + "entries added since");
    EXPECT_EQ(fg::ensureDatabaseCopy(shipped, copy).status, Status::alreadyThere);
    EXPECT_EQ(read(copy), bytes + "entries added since");
}

TEST_F(DatabaseCopy, AMissingOrEmptyShippedFileIsReportedAndNoEmptyCopyIsMade) {
    const fs::path copy = dir_ / "docs.sqlite";
    DatabaseCopyResult r = fg::ensureDatabaseCopy(dir_ / "missing.sqlite", copy);
    EXPECT_EQ(r.status, Status::shippedUnreadable);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message.find("missing.sqlite"), std::string::npos);
    EXPECT_FALSE(fs::exists(copy));

    write(dir_ / "empty.sqlite", "");
    EXPECT_EQ(fg::ensureDatabaseCopy(dir_ / "empty.sqlite", copy).status, Status::shippedUnreadable);
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(DatabaseCopy, ACopyThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
    write(dir_ / "shipped.sqlite", "data");
    const fs::path copy = dir_ / "no such folder" / "docs.sqlite";
    DatabaseCopyResult r = fg::ensureDatabaseCopy(dir_ / "shipped.sqlite", copy);
    EXPECT_EQ(r.status, Status::copyFailed);
    EXPECT_FALSE(r.message.empty());
    EXPECT_FALSE(fs::exists(copy));
}
