#include "app/store/DatabaseCopy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "../support/DamagedDatabase.h"
#include "../support/TempDir.h"
#include "app/store/DatabaseCheck.h"
#include "app/store/DbFunctions.h"

namespace fs = std::filesystem;
using fg::DatabaseCopyResult;
using Status = DatabaseCopyResult::Status;
using State = fg::DatabaseVerdict::State;
using fgtest::fileBytes;
using fgtest::writeBytes;

namespace {
constexpr int64_t kNow = 1772442000;  // 2026-03-02 09:00:00 UTC (the tests run in UTC)
}  // namespace

// Real SQLite files: the build's shipped database and a documents copy made from it as a start
// leaves it (the app's tables and an entry).
class DatabaseCopy : public fgtest::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        shipped_ = dir_ / "shipped.sqlite";
        docs_ = dir_ / "documents";
        copy_ = docs_ / "mydatabase.sqlite";
        fs::copy_file(fs::path(FG_RESOURCES_DIR) / "mydatabase.sqlite", shipped_);
        fs::create_directories(docs_);
    }
    // A documents copy with the app's tables and one breakfast entry.
    void makeDiary() {
        ASSERT_EQ(fg::ensureDatabaseCopy(shipped_, copy_, kNow).status, Status::copied);
        eng::VirtualClock clock(kNow);
        auto db = fg::dbFunctions::setUpDatabase(docs_, "mydatabase.sqlite", clock);
        ASSERT_TRUE(db && fg::dbFunctions::createAppTables(*db));
        ASSERT_TRUE(fg::dbFunctions::insertData("breakfast", "Toast", 3, "assets/toast.png", *db));
    }
    std::vector<std::string> docsListing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(docs_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path shipped_, docs_, copy_;
};

TEST_F(DatabaseCopy, TheFirstStartCopiesByteForByteAndASoundCopyWithEntriesIsLeftAlone) {
    makeDiary();
    EXPECT_FALSE(fs::exists(docs_ / "mydatabase.sqlite.copying"));
    const std::string withEntry = fileBytes(copy_);
    EXPECT_NE(withEntry, fileBytes(shipped_));
    EXPECT_EQ(fg::checkDatabaseFile(copy_, true).state, State::sound);
    EXPECT_EQ(fg::ensureDatabaseCopy(shipped_, copy_, kNow).status, Status::alreadyThere);
    EXPECT_EQ(fileBytes(copy_), withEntry);
}

// Each damage is kept aside under its own name (an earlier kept file is never replaced, even
// within the same second), byte for byte as it was, and a fresh shipped copy takes its place.
TEST_F(DatabaseCopy, ADamagedCopyIsKeptAsideUnderANameOfItsOwnAndReplacedByTheShippedOne) {
    std::vector<std::pair<fs::path, std::string>> kept;
    for (const fgtest::Damage& damage : fgtest::damages()) {
        SCOPED_TRACE(damage.name);
        fs::remove(copy_);
        makeDiary();
        damage.apply(copy_);
        const std::string damaged = fileBytes(copy_);
        EXPECT_EQ(fg::checkDatabaseFile(copy_, true).state, State::damaged);

        const DatabaseCopyResult r = fg::ensureDatabaseCopy(shipped_, copy_, kNow);
        ASSERT_EQ(r.status, Status::replacedDamaged) << r.detail;
        EXPECT_FALSE(r.detail.empty());
        const std::string name = r.keptAside.filename().string();
        const std::string expected = "mydatabase.damaged-20260302-090000" +
                                     (kept.empty() ? "" : "-" + std::to_string(kept.size() + 1)) + ".sqlite";
        EXPECT_EQ(name, expected);
        EXPECT_EQ(r.keptAside.parent_path(), docs_);
        EXPECT_EQ(fileBytes(r.keptAside), damaged);
        EXPECT_EQ(fileBytes(copy_), fileBytes(shipped_));
        kept.emplace_back(r.keptAside, damaged);
    }
    for (const auto& [file, bytes] : kept) EXPECT_EQ(fileBytes(file), bytes) << file;
}

// A log of writes beside the damaged copy belongs to it (SQLite would play a write-ahead log
// into whatever file has the name): it goes aside with it, never to the fresh copy.
TEST_F(DatabaseCopy, TheWriteLogOfADamagedCopyGoesAsideWithIt) {
    makeDiary();
    fgtest::damages()[2].apply(copy_);  // random bytes: SQLite cannot even read the log
    writeBytes(docs_ / "mydatabase.sqlite-wal", "the log of the damaged copy");
    const DatabaseCopyResult r = fg::ensureDatabaseCopy(shipped_, copy_, kNow);
    ASSERT_EQ(r.status, Status::replacedDamaged);
    EXPECT_FALSE(fs::exists(docs_ / "mydatabase.sqlite-wal"));
    EXPECT_EQ(fileBytes(fs::path(r.keptAside.string() + "-wal")), "the log of the damaged copy");
    EXPECT_EQ(fg::checkDatabaseFile(copy_, true).state, State::sound);
}

// A kill in the middle of a write leaves a journal; the next start rolls it back as SQLite does,
// and the diary is sound with what was committed. It is not taken for damage.
TEST_F(DatabaseCopy, AJournalLeftByAKillIsRolledBackNotTakenForDamage) {
    makeDiary();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(copy_.c_str(), &db);
        // A small cache, so the half-done change reaches the file before the kill.
        sqlite3_exec(db,
                     "PRAGMA cache_size = 2; BEGIN; UPDATE foodsEn SET name = name || ' changed';"
                     "INSERT INTO breakfast (name, FGS, image, introDate) VALUES ('Half', '1', '', '1')",
                     nullptr, nullptr, nullptr);
        _exit(0);  // no commit, no close
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(fs::exists(docs_ / "mydatabase.sqlite-journal")) << "the kill left no journal";

    EXPECT_EQ(fg::ensureDatabaseCopy(shipped_, copy_, kNow).status, Status::alreadyThere);
    eng::VirtualClock clock(kNow);
    auto db = fg::dbFunctions::setUpDatabase(docs_, "mydatabase.sqlite", clock);
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(fg::dbFunctions::loadData("breakfast", rows, *db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Toast");
    EXPECT_EQ(docsListing(), std::vector<std::string>{"mydatabase.sqlite"});
}

// Where a copy is needed, a shipped file that is missing or damaged is refused before anything is
// moved or written: a first start leaves the folder empty, and a damaged diary stays as it was.
TEST_F(DatabaseCopy, AMissingOrDamagedShippedFileChangesNothingInTheDocumentsFolder) {
    // Every damage a diary can have: the shipped file now holds the app's own tables too, so a
    // column lost from one of them is refused as well.
    std::vector<fgtest::Damage> cases = fgtest::damages();
    cases.push_back({"missing", [](const fs::path& f) { fs::remove(f); }});
    const std::string good = fileBytes(shipped_);
    eng::VirtualClock clock(kNow);
    // With a preparation too: the copy is written and prepared while the shipped file is checked,
    // and must not outlive a check that fails.
    const fg::PrepareCopy none, makeTables = [&clock](const fs::path&temporary) {
        return fg::dbFunctions::createAppTablesInCopy(temporary, clock);
    };
    for (const fgtest::Damage& damage : cases) {
        for (const fg::PrepareCopy* prepare : {&none, &makeTables}) {
            SCOPED_TRACE(std::string(damage.name) + (*prepare ? ", prepared" : ""));
            writeBytes(shipped_, good);
            damage.apply(shipped_);
            EXPECT_NE(fg::checkDatabaseFile(shipped_, false).state, State::sound);

            fs::remove_all(docs_);
            fs::create_directories(docs_);
            DatabaseCopyResult r = fg::ensureDatabaseCopy(shipped_, copy_, kNow, *prepare);
            EXPECT_EQ(r.status, Status::shippedUnusable);
            EXPECT_FALSE(r.ok());
            EXPECT_NE(r.detail.find("shipped.sqlite"), std::string::npos) << r.detail;
            EXPECT_TRUE(docsListing().empty()) << "the first start wrote into the folder";

            writeBytes(copy_, "a diary that cannot be read, but may still be saved by hand");
            r = fg::ensureDatabaseCopy(shipped_, copy_, kNow, *prepare);
            EXPECT_EQ(r.status, Status::shippedUnusable);
            EXPECT_EQ(docsListing(), std::vector<std::string>{"mydatabase.sqlite"});
            EXPECT_EQ(fileBytes(copy_), "a diary that cannot be read, but may still be saved by hand");
        }
    }
}

TEST_F(DatabaseCopy, ACopyThatCannotBeLookedAtOrWrittenIsReportedAndNothingIsChanged) {
    // Something that is not a file where the diary should be: not its content's fault.
    fs::create_directories(copy_ / "inside");
    DatabaseCopyResult r = fg::ensureDatabaseCopy(shipped_, copy_, kNow);
    EXPECT_EQ(r.status, Status::unopenable);
    EXPECT_TRUE(fs::exists(copy_ / "inside"));

    const fs::path nowhere = dir_ / "no such folder" / "docs.sqlite";
    r = fg::ensureDatabaseCopy(shipped_, nowhere, kNow);
    EXPECT_EQ(r.status, Status::copyFailed);
    EXPECT_FALSE(r.detail.empty());
    EXPECT_FALSE(fs::exists(nowhere));
}

// A copy prepared under its temporary name holds the app's tables (the same schema as tables made
// in place afterwards) with no journal left beside it; a preparation that fails after changing
// the copy leaves the shipped bytes, not a half-changed file.
TEST_F(DatabaseCopy, APreparedCopyHoldsWhatWasMadeInItAndAFailedPreparationLeavesTheShippedBytes) {
    makeDiary();
    auto schemaOf = [](const fs::path& file) {
        eng::VirtualClock clock(kNow);
        auto db = fg::dbFunctions::setUpDatabase(file.parent_path(), file.filename().string(), clock);
        std::vector<std::string> rows;
        auto stmt = db->sql.prepare(
            "SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM sqlite_schema ORDER BY name");
        while (stmt.step() == fg::SqliteStatement::Step::row) rows.push_back(stmt.text(0));
        return rows;
    };
    const auto madeInPlace = schemaOf(copy_);

    docs_ = dir_ / "prepared";
    fs::create_directories(docs_);
    copy_ = docs_ / "mydatabase.sqlite";
    eng::VirtualClock clock(kNow);
    fs::path preparedAt;
    const auto copied = fg::ensureDatabaseCopy(shipped_, copy_, kNow, [&](const fs::path& temporary) {
        preparedAt = temporary;
        return fg::dbFunctions::createAppTablesInCopy(temporary, clock);
    });
    EXPECT_EQ(copied.status, Status::copied);
    EXPECT_TRUE(copied.prepared);
    EXPECT_NE(preparedAt, copy_);
    EXPECT_EQ(docsListing(), std::vector<std::string>{"mydatabase.sqlite"});
    EXPECT_EQ(fg::checkDatabaseFile(copy_, true).state, State::sound);
    EXPECT_EQ(schemaOf(copy_), madeInPlace);

    fs::remove(copy_);
    const auto failed = fg::ensureDatabaseCopy(shipped_, copy_, kNow, [&](const fs::path& temporary) {
        EXPECT_TRUE(fg::dbFunctions::createAppTablesInCopy(temporary, clock));
        return false;
    });
    EXPECT_EQ(failed.status, Status::copied);
    EXPECT_FALSE(failed.prepared);
    EXPECT_EQ(fileBytes(copy_), fileBytes(shipped_));
    EXPECT_EQ(docsListing(), std::vector<std::string>{"mydatabase.sqlite"});
}

// The build's shipped file comes with the app's tables: start-up's preparation finds nothing to
// do, and the copy is the shipped file byte for byte. A shipped file without them (as builds made
// it before) is still prepared, and its copy holds what a start makes.
TEST_F(DatabaseCopy, ACopyIsPreparedOnlyWhenTheShippedFileLacksTheAppsTables) {
    eng::VirtualClock clock(kNow);
    int worked = 0;
    const fg::PrepareCopy asAtStart{
        [](const fg::DatabaseVerdict& shipped) { return !fg::dbFunctions::holdsAppSchema(shipped.objects); },
        [&](const fs::path& temporary) {
            ++worked;
            return fg::dbFunctions::createAppTablesInCopy(temporary, clock);
        }};
    auto schemaOf = [&clock](const fs::path& file) {
        auto db = fg::dbFunctions::setUpDatabase(file.parent_path(), file.filename().string(), clock);
        std::vector<std::string> rows;
        auto stmt = db->sql.prepare(
            "SELECT type || ' ' || name || ' ' || tbl_name || ' ' || IFNULL(sql, '') FROM sqlite_master "
            "ORDER BY name");
        while (stmt.step() == fg::SqliteStatement::Step::row) rows.push_back(stmt.text(0));
        return rows;
    };

    DatabaseCopyResult r = fg::ensureDatabaseCopy(shipped_, copy_, kNow, asAtStart);
    EXPECT_EQ(r.status, Status::copied) << r.detail;
    EXPECT_TRUE(r.prepared);
    EXPECT_EQ(worked, 0);
    EXPECT_EQ(fileBytes(copy_), fileBytes(shipped_));
    const auto complete = schemaOf(copy_);

    std::string strip;
    for (std::string_view table : fg::kMealTables) strip += "DROP TABLE " + std::string(table) + ";";
    strip += "DROP TABLE foods; DROP TABLE entryDays; DROP TABLE storeMeta; VACUUM";
    fgtest::runSql(shipped_, strip);
    const fg::DatabaseVerdict older = fg::checkDatabaseFile(shipped_, false);
    ASSERT_EQ(older.state, State::sound) << older.detail;
    EXPECT_FALSE(fg::dbFunctions::holdsAppSchema(older.objects));
    EXPECT_FALSE(older.objects.empty());

    fs::remove(copy_);
    r = fg::ensureDatabaseCopy(shipped_, copy_, kNow, asAtStart);
    EXPECT_EQ(r.status, Status::copied) << r.detail;
    EXPECT_TRUE(r.prepared);
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(docsListing(), std::vector<std::string>{"mydatabase.sqlite"});
    EXPECT_EQ(fg::checkDatabaseFile(copy_, true).state, State::sound);
    EXPECT_EQ(schemaOf(copy_), complete);
}
