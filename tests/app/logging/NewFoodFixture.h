#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/core/App.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "engine/widgets/TextField.h"

namespace fgtest {

inline constexpr int64_t kNewFoodNow = 1772442000;  // 2026-03-02 09:00 UTC

// The app started with a profile (a budget, the disclaimer taken) and a meal chosen, as the
// meal lists leave it before they open the New food screen.
class NewFoodTest : public TempDirTest {
  protected:
    void startApp(const std::string& language = "en", double budget = 26, const std::string& meal = "lunch",
                  int pixelWidth = 640, int pixelHeight = 960) {
        // Each start gets documents of its own, so the cases of one table never share a diary.
        stopApp();
        h_ = std::make_unique<AppHarness>(dir_ / ("run" + std::to_string(runs_++)), kNewFoodNow, language,
                                          language, pixelWidth, pixelHeight);
        h_->giveProfile({.budget = budget});
        h_->app().sceneState.lastMealTime = meal;
    }
    // A field that still has the keyboard focus when the app goes would call back into it as the
    // engine takes the screen apart; the focus is released first, as leaving the screen does.
    void stopApp() {
        if (!h_) return;
        if (eng::Scene* scene = h_->engine().scenes().currentScene()) releaseFields(scene->view());
        h_.reset();
    }
    void TearDown() override {
        stopApp();
        TempDirTest::TearDown();
    }
    fg::App& app() { return h_->app(); }
    AppHarness& h() { return *h_; }

    void openNewFood() {
        app().gotoScene("enterNewFood");
        h_->wait(500);
    }
    // Taps the visible OK button of the current step.
    void ok() { h_->tapText("OK"); }
    void typeAndOk(const std::string& text) {
        if (!text.empty()) {
            EXPECT_EQ(h_->run("type " + text + "\n"), "");
        }
        ok();
    }
    static void releaseFields(eng::Group& g) {
        for (size_t i = 0; i < g.numChildren(); ++i)
            if (auto* f = dynamic_cast<eng::TextField*>(&g.child(i))) f->releaseFocus();
    }
    // The step's text field, cleared as a user would before typing again.
    void clearField() {
        eng::Group& v = h_->engine().scenes().currentScene()->view();
        for (size_t i = 0; i < v.numChildren(); ++i)
            if (auto* f = dynamic_cast<eng::TextField*>(&v.child(i))) f->clear();
    }
    // Chooses a way and answers the name step.
    void startWay(const std::string& wayLabel, const std::string& name) {
        openNewFood();
        ASSERT_TRUE(h_->tapText(wayLabel));
        h_->wait(1700);
        typeAndOk(name);
    }
    // Answers the three numbers of a label way and waits for the icon picker.
    void answerLabel(const std::vector<std::string>& numbers) {
        for (const std::string& n : numbers) {
            typeAndOk(n);
            h_->wait(2100);
        }
        h_->wait(500);
    }
    // The manual way: name, measure, quantity, share.
    void answerManual(const std::string& name, const std::string& measureLabel, const std::string& quantity,
                      const std::string& share) {
        startWay(app().tr("Manual"), name);
        ASSERT_TRUE(h_->tapText(measureLabel));
        h_->wait(2100);
        typeAndOk(quantity);
        h_->wait(2100);
        typeAndOk(share);
        h_->wait(1500);
    }
    // Taps icon `index` (0..23) of the picker at its centre.
    void pickIcon(size_t index) {
        h_->tap(320 * kColumns[index % 4], 480 * kRows[index / 4]);
        h_->wait(600);
    }

    std::vector<fg::DiaryEntry> today(const std::string& table) {
        return fg::dbFunctions::dailyTable(table, kNewFoodNow, *app().db);
    }
    std::vector<fg::FoodRecord> ownFoods() {
        return fg::dbFunctions::searchFoodType(app().tr("Entered by the user"),
                                               app().settings.text("foodTableName", "foodsEn"), *app().db);
    }
    std::vector<fg::RecentItem> recent(const std::string& period) {
        std::vector<fg::RecentItem> items;
        if (nlohmann::json* list = fg::recentList(app().foodBox, period))
            for (const auto& v : *list)
                if (auto item = fg::recentItemFromJson(v)) items.push_back(*item);
        return items;
    }

    // Saves what the screen shows, for looking at, under the build's shots folder.
    void look(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(FG_BINARY_DIR) / "shots" / "newfood";
        std::filesystem::create_directories(dir);
        h_->shot(dir / (name + ".png"));
    }

    static constexpr double kColumns[] = {0.17, 0.39, 0.61, 0.83};
    static constexpr double kRows[] = {0.25, 0.38, 0.51, 0.64, 0.77, 0.90};

    std::unique_ptr<AppHarness> h_;
    int runs_ = 0;
};

}  // namespace fgtest
