#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../support/DamagedDatabase.h"
#include "../support/Journey.h"
#include "../support/TempDir.h"
#include "app/core/Format.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "engine/core/Clock.h"
#include "engine/native/KeyValueBox.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNowText = "2026-03-02T09:00:00";
constexpr int64_t kNow = 1772442000;  // the same moment in UTC, the tests' zone
// The exit status of a run that could not start.
constexpr int kFatalExit = 3;

int runApp(const fs::path& documents, const fs::path& dir, const std::string& script,
           std::vector<std::string> extra = {}) {
    return fgtest::runScript(
        {.binary = FG_APP_BINARY, .documents = documents, .now = kNowText, .extra = std::move(extra)},
        dir / "journey.txt", script);
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        out[fs::relative(e.path(), folder).string()] = e.is_regular_file() ? fgtest::readAll(e.path()) : "/";
    return out;
}

std::string slug(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

}  // namespace

// A person with a profile, an entry in the diary and two recent breakfast items, as the app binary
// leaves the documents folder; then the diary database is damaged in one of the ways files break.
class DamagedDiary : public fgtest::TempDirTest, public ::testing::WithParamInterface<fgtest::Damage> {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        documents_ = dir_ / "documents";
        fs::create_directories(documents_);
        ASSERT_EQ(runApp(documents_, dir_, "quit\n"), 0);  // the first start writes the defaults
        auto settings = eng::KeyValueBox::open(documents_, "settings");
        settings.set("disclaimer", true);
        settings.set("tipsEnabled", false);
        settings.set("userFGS", 40);
        settings.set("bocataStarter", true);
        settings.set("nFoods", 1);
        ASSERT_TRUE(settings.save());
        auto foods = eng::KeyValueBox::open(documents_, "foods");
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [label, fgs] :
             {std::pair{"Toast with olive oil 2 slices", 3.5}, std::pair{"Coffee 1 cup", 0.5}})
            list.push_back(fg::toJson({label, fgs, "assets/icons/food/apple.png", kNow - 86400}));
        foods.set("breakfast", list);
        ASSERT_TRUE(foods.save());
        eng::VirtualClock clock(kNow - 86400);
        auto db = fg::dbFunctions::setUpDatabase(documents_, "mydatabase.sqlite", clock);
        ASSERT_TRUE(db && fg::dbFunctions::insertData("breakfast", "Coffee 1 cup", 0.5, "", *db));
    }
    fs::path documents_;
};

TEST_P(DamagedDiary, IsKeptAsideAndToldAndTheAppGoesOnWithAFreshCopy) {
    const fgtest::Damage& damage = GetParam();
    const fs::path diary = documents_ / "mydatabase.sqlite";
    damage.apply(diary);
    const std::string damaged = fgtest::readAll(diary);
    const std::string kept = "mydatabase.damaged-20260302-090000.sqlite";

    const fs::path out = fgtest::freshShotsFolder("damaged_diary_" + slug(damage.name));
    ASSERT_EQ(runApp(documents_, dir_,
                     fgtest::journeyScript("damaged_diary.txt",
                                           {{"OUT", out.string()}, {"KEPT", fg::breakableFileName(kept)}})),
              0);
    EXPECT_TRUE(fs::exists(out / "told.png"));

    EXPECT_EQ(fgtest::readAll(documents_ / kept), damaged) << "kept as it was found";
    // The fresh diary holds what was logged after the start; the boxes kept everything.
    eng::VirtualClock clock(kNow);
    auto db = fg::dbFunctions::setUpDatabase(documents_, "mydatabase.sqlite", clock);
    ASSERT_NE(db, nullptr);
    std::vector<fg::DiaryEntry> rows;
    ASSERT_TRUE(fg::dbFunctions::loadData("breakfast", rows, *db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Toast with olive oil 2 slices");
    const auto settings = eng::KeyValueBox::open(documents_, "settings");
    EXPECT_EQ(settings.getNumber("userFGS", 0), 40);
    EXPECT_EQ(settings.getNumber("nFoods", 0), 2);
    auto foods = eng::KeyValueBox::open(documents_, "foods");
    const nlohmann::json* list = fg::recentList(foods, "breakfast");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);

    // A second start finds a sound diary: no alert, nothing kept aside again.
    const auto before = contents(documents_);
    ASSERT_EQ(runApp(documents_, dir_, "wait 1500\nexpect-scene homeView\nquit\n"), 0);
    EXPECT_EQ(fgtest::readAll(documents_ / kept), damaged);
    EXPECT_FALSE(fs::exists(documents_ / "mydatabase.damaged-20260302-090000-2.sqlite"));
    EXPECT_EQ(contents(documents_).count(kept), before.count(kept));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDiary, ::testing::ValuesIn(fgtest::damages()),
                         [](const ::testing::TestParamInfo<fgtest::Damage>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The shipped database is needed (a first start, or a damaged diary to replace) but is cut short
// or missing: the person is told, the run ends in failure, and nothing in the documents folder is
// changed or lost.
class UnusableShippedDatabase : public fgtest::TempDirTest {
  protected:
    // The build's resources, each linked, but the database one of this test's own.
    fs::path resourcesWith(const std::function<void(const fs::path&)>& damage) {
        const fs::path resources = dir_ / "resources";
        fs::create_directories(resources);
        for (const auto& e : fs::directory_iterator(FG_RESOURCES_DIR))
            if (e.path().filename() != "mydatabase.sqlite")
                fs::create_symlink(e.path(), resources / e.path().filename());
        fs::copy_file(fs::path(FG_RESOURCES_DIR) / "mydatabase.sqlite", resources / "mydatabase.sqlite");
        damage(resources / "mydatabase.sqlite");
        return resources;
    }
};

TEST_F(UnusableShippedDatabase, CutShortOrMissingIsAFatalAlertAndChangesNothing) {
    const std::vector<fgtest::Damage> shipped = {
        fgtest::damages()[0],  // truncated
        {"missing", [](const fs::path& f) { fs::remove(f); }},
    };
    for (const fgtest::Damage& damage : shipped) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(dir_ / "resources");
        const fs::path resources = resourcesWith(damage.apply);
        // A later start whose diary is damaged: it stays where and as it is.
        const fs::path documents = dir_ / "documents";
        fs::remove_all(documents);
        fs::create_directories(documents);
        ASSERT_EQ(runApp(documents, dir_, "quit\n"), 0);
        fgtest::damages()[1].apply(documents / "mydatabase.sqlite");  // zeroed
        const auto before = contents(documents);

        const fs::path out = fgtest::freshShotsFolder("shipped_database_" + slug(damage.name));
        EXPECT_EQ(runApp(documents, dir_,
                         fgtest::journeyScript("shipped_database_unusable.txt", {{"OUT", out.string()}}),
                         {"--resources", resources.string()}),
                  kFatalExit);
        EXPECT_TRUE(fs::exists(out / "told.png"));
        EXPECT_EQ(contents(documents), before);

        // A first start: no diary is made from nothing.
        fs::remove_all(documents);
        fs::create_directories(documents);
        EXPECT_EQ(runApp(documents, dir_,
                         fgtest::journeyScript("shipped_database_unusable.txt", {{"OUT", out.string()}}),
                         {"--resources", resources.string()}),
                  kFatalExit);
        EXPECT_FALSE(fs::exists(documents / "mydatabase.sqlite"));
        EXPECT_FALSE(fs::exists(documents / "mydatabase.sqlite.copying"));
    }
}
