#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/achievements/AchievementTable.h"
#include "app/achievements/UnlockBanner.h"
#include "app/logging/BEnterNewFood.h"
#include "app/store/DbFunctions.h"
#include "app/ui/EntryFlow.h"
#include "app/ui/Routes.h"
#include "engine/native/KeyValueBox.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kNow = 1772442000;  // 2026-03-02 09:00 UTC
constexpr double kTipCheckX = 320 - 80, kTipCheckY = 400;
// The tenth food or exercise completes an achievement (the seventh).
constexpr size_t kTenthAchievement = 6;

}  // namespace

// A settings file that cannot be written, for real: a folder stands where a save writes the new
// copy, so every save of the settings fails while the diary and the foods box still take their
// writes. An entry is then stored but cannot be counted: the person hears exactly that, and what
// the app counts stays what the settings file holds.
class UnsavedCount : public fgtest::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        docs_ = dir_ / "documents";
        h_ = std::make_unique<fgtest::AppHarness>(docs_, kNow);
        h_->giveProfile({.budget = 26});
        app().settingsBox.set("nFoods", 9);
        app().settingsBox.set("nExercises", 9);
        ASSERT_TRUE(app().settingsBox.save());
        app().sceneState.lastMealTime = "dinner";
    }
    fg::App& app() { return h_->app(); }
    void blockSettings() {
        fs::create_directories(docs_ / "settings.saving" / "in the way");
        ASSERT_FALSE(app().settingsBox.save())
            << "the settings can still be saved: the test would prove nothing";
    }
    void unblockSettings() { fs::remove_all(docs_ / "settings.saving"); }
    const nlohmann::json& settingsOnDisk() {
        disk_ = eng::KeyValueBox::open(docs_, "settings");
        return disk_.all();
    }
    bool tenthCompleted() const {
        const nlohmann::json* list = h_->app().settingsBox.find("achievements");
        return list && list->size() > kTenthAchievement &&
               (*list)[kTenthAchievement].value("isCompleted", false);
    }
    // What the counting of an entry changes (a screen's hint flags aside, which only decide
    // whether a hint shows again).
    static nlohmann::json counting(const nlohmann::json& settings) {
        nlohmann::json out = nlohmann::json::object();
        for (const char* key : {"nFoods", "nExercises", "nPagesUnlocked", "achievements", "nAchievements",
                                "userScore", "badges", "unlockedBadges", "mostRecentAchievement",
                                "timesPeriod", "tLastFood", "lastTimeFullDay", "nFullDays"})
            if (settings.contains(key)) out[key] = settings[key];
        return out;
    }
    size_t dinnerRows() {
        std::vector<fg::DiaryEntry> rows;
        fg::dbFunctions::loadData("dinner", rows, *app().db);
        return rows.size();
    }

    fs::path docs_;
    eng::KeyValueBox disk_;
    std::unique_ptr<fgtest::AppHarness> h_;
};

TEST_F(UnsavedCount, AStoredEntryThatCannotBeCountedIsToldAndCountsNothingThenCountsOnceItCan) {
    struct Case {
        const char* what;
        const char* counter;
        std::function<void()> log;
        size_t rowsAdded;  // diary rows a logging adds (the tip only counts an entry stored before)
    };
    const Case cases[] = {
        {"a new food", "nFoods",
         [this] {
             app().gotoScene(fg::kBEnterNewFood, eng::SceneEffect::none, 0,
                             {.var1 = "Soup", .var2 = 2.0, .var3 = "po", .var4 = 2.5});
             h_->wait(100);
             h_->tap(320 * 0.17, 480 * 0.25);  // the first icon
             h_->wait(600);
         },
         1},
        {"an exercise's tip", "nExercises",
         [this] {
             app().gotoScene(fg::kExerciseTip, eng::SceneEffect::none, 0, {.var1 = "exercise"});
             h_->wait(100);
             h_->tap(kTipCheckX, kTipCheckY);
             h_->wait(600);
         },
         0},
    };
    const std::string told = app().tr("Entry not counted");
    const std::string tenthName =
        app().tr(fg::achievementInfo(static_cast<int>(kTenthAchievement) + 1).nameKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t rows = dinnerRows();
        blockSettings();
        const nlohmann::json before = app().settingsBox.all();
        c.log();
        EXPECT_TRUE(h_->showsText(told));
        const fs::path shots = fs::path(FG_BINARY_DIR) / "shots" / "faults";  // kept to look at
        fs::create_directories(shots);
        h_->shot(shots / (std::string("entry not counted, ") + c.what + ".png"));
        EXPECT_EQ(h_->scene(), "diaryView") << "the entry is stored: the app goes on to the diary";
        EXPECT_EQ(dinnerRows(), rows + c.rowsAdded);
        EXPECT_EQ(counting(app().settingsBox.all()), counting(before))
            << "nothing counted that the file does not hold";
        EXPECT_EQ(settingsOnDisk(), before);
        EXPECT_FALSE(tenthCompleted()) << "an entry that was not counted completes nothing";
        h_->wait(1500);  // past the moment a banner slides in
        EXPECT_FALSE(h_->showsText(tenthName)) << "no banner for what was not kept";
        h_->tapText("OK");
        h_->wait(300);

        unblockSettings();
        c.log();
        EXPECT_FALSE(h_->showsText(told));
        EXPECT_EQ(app().settings.number(c.counter), 10);
        EXPECT_EQ(settingsOnDisk().value(c.counter, 0.0), 10);
        EXPECT_TRUE(tenthCompleted());
        h_->wait(1500);
        EXPECT_TRUE(h_->showsText(tenthName)) << "the check above can see a banner";
        EXPECT_EQ(counting(settingsOnDisk()), counting(app().settingsBox.all()))
            << "what is counted is what the next start finds";
        h_->wait(fg::kBannerLifeMs);  // its banner has gone before the next case
        // The next case starts from nine again.
        app().settingsBox.set(c.counter, 9);
        app().settingsBox.at("achievements")[kTenthAchievement]["isCompleted"] = false;
        ASSERT_TRUE(app().settingsBox.save());
    }
}

// Renames onto the settings file in the documents folder, as the kernel reports them: every save
// of the box ends in exactly one.
class SettingsWrites {
  public:
    explicit SettingsWrites(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) watch_ = inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~SettingsWrites() {
        if (fd_ >= 0) close(fd_);
    }
    bool watching() const { return fd_ >= 0 && watch_ >= 0; }
    int count() {
        int n = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len && std::string(e->name) == "settings") ++n;
                p += sizeof(inotify_event) + e->len;
            }
        return n;
    }

  private:
    int fd_;
    int watch_ = -1;
};

// An entry's count and the achievements it completes reach the settings file in one write,
// whether the entry is a food or an exercise at its tip.
TEST_F(UnsavedCount, AnEntrysCountAndWhatItCompletesAreOneWriteOfTheSettings) {
    app().settingsBox.set("dedoDiario", true);  // the diary's first-time hint saves a flag of its own
    ASSERT_TRUE(app().settingsBox.save());
    for (const char* counter : {"nFoods", "nExercises"}) {
        SCOPED_TRACE(counter);
        SettingsWrites writes(docs_);
        ASSERT_TRUE(writes.watching());
        if (std::string(counter) == "nFoods") {
            app().gotoScene(fg::kBEnterNewFood, eng::SceneEffect::none, 0,
                            {.var1 = "Soup", .var2 = 2.0, .var3 = "po", .var4 = 2.5});
            h_->wait(100);
            h_->tap(320 * 0.17, 480 * 0.25);  // the first icon
        } else {
            app().gotoScene(fg::kExerciseTip, eng::SceneEffect::none, 0, {.var1 = "exercise"});
            h_->wait(100);
            h_->tap(kTipCheckX, kTipCheckY);
        }
        h_->wait(600);
        ASSERT_EQ(h_->scene(), "diaryView");
        EXPECT_EQ(writes.count(), 1);
        EXPECT_EQ(settingsOnDisk().value(counter, 0.0), 10);
        EXPECT_TRUE(tenthCompleted());
        EXPECT_EQ(counting(settingsOnDisk()), counting(app().settingsBox.all()));
        // The next counter starts from the tenth achievement open again.
        app().settingsBox.at("achievements")[kTenthAchievement]["isCompleted"] = false;
        ASSERT_TRUE(app().settingsBox.save());
    }
}

// The week of meal reminders cannot be written (its box is blocked the same way): the entry is
// stored and counted, and the person hears that the reminders were not kept.
TEST_F(UnsavedCount, RemindersThatCannotBeKeptAfterAnEntryAreTold) {
    ASSERT_TRUE(app().settings.flag("notifications"));
    fs::create_directories(docs_ / "notifications.saving" / "in the way");
    const size_t rows = dinnerRows();
    app().gotoScene(fg::kBEnterNewFood, eng::SceneEffect::none, 0,
                    {.var1 = "Soup", .var2 = 2.0, .var3 = "po", .var4 = 2.5});
    h_->wait(100);
    h_->tap(320 * 0.17, 480 * 0.25);
    h_->wait(600);
    EXPECT_TRUE(h_->showsText(app().tr("Reminders not kept")));
    EXPECT_EQ(dinnerRows(), rows + 1);
    EXPECT_EQ(settingsOnDisk().value("nFoods", 0.0), 10);
}
