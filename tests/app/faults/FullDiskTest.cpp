/*
 * Logs foods while the documents folder refuses writes and checks that the person is told and that
 * no count moves. The tests take a snapshot with counted(), make the disk fail, act, and compare.
 * Starting a second app on the same folder then shows what really reached the disk, apart from
 * what the first one held in memory.
 */
#include <string>
#include <vector>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "SmallDisk.h"
#include "app/logging/BEnterNewFood.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"

namespace {

constexpr int64_t kNow = 1772442000;  // 2026-03-02 09:00 UTC

}  // namespace

// Writes that fail for real (a full disk, a read-only folder): the person is told, and nothing is
// counted or listed that the diary does not hold.
class FullDisk : public fgtest::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        disk_ = std::make_unique<fgtest::SmallDisk>(dir_ / "documents");
        h_ = std::make_unique<fgtest::AppHarness>(disk_->path(), kNow);
        auto& s = app().settingsBox;
        s.set("disclaimer", true);
        s.set("userFGS", 26);
        s.set("tipsEnabled", false);
        ASSERT_TRUE(s.save());
        // The app is already running when the settings are written, so the scene state is given
        // the same budget directly.
        app().sceneState.userFGS = 26;
        app().sceneState.lastMealTime = "dinner";
    }
    void TearDown() override {
        // The app must be gone before the disk is unmounted, and the disk before the base class
        // clears the folder it was mounted in.
        h_.reset();
        disk_.reset();
        TempDirTest::TearDown();
    }
    fg::App& app() { return h_->app(); }

    struct Counted {
        size_t rows, recent, own;
        double nFoods;
        // Compares all four fields, so one EXPECT_EQ on two snapshots covers everything an entry
        // may change.
        bool operator==(const Counted&) const = default;
    };
    // Reads the running app's database and boxes, so an item added in memory but never saved shows
    // up too. A missing recent list counts as 0.
    Counted counted() {
        std::vector<fg::DiaryEntry> rows;
        fg::dbFunctions::loadData("dinner", rows, *app().db);
        const nlohmann::json* list = fg::recentList(app().foodBox, "dinner");
        // Foods the person entered are found by their type, whose name is translated, in the table
        // of the current language.
        const auto own = fg::dbFunctions::searchFoodType(
            app().tr("Entered by the user"), app().settings.text("foodTableName", "foodsEn"), *app().db);
        return {rows.size(), list ? list->size() : 0, own.size(), app().settings.number("nFoods")};
    }
    // What a second start finds on disk.
    Counted countedOnDisk() {
        // Reset first: assigning directly would build the new app while the old one still had the
        // folder in use.
        h_.reset();
        h_ = std::make_unique<fgtest::AppHarness>(disk_->path(), kNow);
        return counted();
    }
    void openPicker() {
        // The first three values form the label "Soup 2 po" that the recent list shows later.
        app().gotoScene(fg::kBEnterNewFood, eng::SceneEffect::none, 0,
                        {.var1 = "Soup", .var2 = 2.0, .var3 = "po", .var4 = 2.5});
        h_->wait(100);
    }
    void pickFirstIcon() {
        h_->tap(320 * 0.17, 480 * 0.25);
        h_->wait(600);
    }

    std::unique_ptr<fgtest::SmallDisk> disk_;
    std::unique_ptr<fgtest::AppHarness> h_;
};

TEST_F(FullDisk, ANewFoodOnAFullDiskIsToldAndNothingIsCountedThenItCanBeSavedOnceThereIsRoom) {
    const Counted before = counted();
    openPicker();
    // Filled only once the picker is open, so the failing writes are those of picking the icon.
    disk_->fill();
    ASSERT_TRUE(disk_->writesFail()) << "the disk is not full: the test would prove nothing";
    pickFirstIcon();
    EXPECT_TRUE(h_->showsText(app().tr("Not saved")));
    EXPECT_EQ(h_->scene(), "bEnterNewFood") << "the screen stays, to try again";
    EXPECT_EQ(counted(), before);

    h_->tapText("OK");  // the alert goes
    disk_->free();
    pickFirstIcon();
    EXPECT_EQ(h_->scene(), "diaryView");
    const Counted after = counted();
    // One more each, not two: the failed attempt left nothing behind that the second one would add
    // to.
    EXPECT_EQ(after.rows, before.rows + 1);
    EXPECT_EQ(after.recent, before.recent + 1);
    EXPECT_EQ(after.own, before.own + 1);
    EXPECT_EQ(after.nFoods, before.nFoods + 1);
    EXPECT_EQ(countedOnDisk(), after) << "what was shown as saved is what the next start finds";
}

TEST_F(FullDisk, ARecentItemTappedInAReadOnlyFolderIsToldAndNothingChanges) {
    // One food logged while there is room, so the dinner list has an item to tap.
    openPicker();
    pickFirstIcon();
    ASSERT_EQ(h_->scene(), "diaryView");
    const Counted before = counted();
    h_.reset();
    disk_->readOnly();
    ASSERT_TRUE(disk_->writesFail());
    // The app itself starts on the read-only folder here, unlike the full-disk test, where it was
    // already running.
    h_ = std::make_unique<fgtest::AppHarness>(disk_->path(), kNow);
    app().gotoScene("dinnerView");
    h_->wait(1500);
    ASSERT_TRUE(h_->tapText("Soup 2 po"));
    h_->wait(600);
    EXPECT_TRUE(h_->showsText(app().tr("Not saved")));
    EXPECT_EQ(h_->scene(), "dinnerView");
    EXPECT_EQ(counted(), before);
    disk_->free();
    // The folder is writable again before the restart, so the counts come from what the files
    // hold, not from a start that could not write.
    EXPECT_EQ(countedOnDisk(), before);
}
