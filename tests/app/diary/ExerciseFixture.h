#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/core/App.h"
#include "app/store/DbFunctions.h"
#include "engine/widgets/TextField.h"

namespace fgtest {

inline constexpr int64_t kExerciseNow = 1772445600;  // 2026-03-02 10:00 UTC, a Monday

// Where the scene tests leave their screenshots for a person to look at.
inline std::filesystem::path shotPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(FG_BINARY_DIR) / "shots" / "exercise";
    std::filesystem::create_directories(dir);
    return dir / (name + ".png");
}

// The first text field found in a tree, front-most last.
inline eng::TextField* findField(eng::Node& node) {
    if (auto* f = dynamic_cast<eng::TextField*>(&node)) return f;
    if (auto* g = dynamic_cast<eng::Group*>(&node))
        for (size_t i = 0; i < g->numChildren(); ++i)
            if (auto* f = findField(g->child(i))) return f;
    return nullptr;
}

// How many texts in a tree read exactly `text`.
inline int countTexts(const eng::Node& node, const std::string& text) {
    if (const auto* t = dynamic_cast<const eng::Text*>(&node)) return t->text() == text ? 1 : 0;
    int n = 0;
    if (const auto* g = dynamic_cast<const eng::Group*>(&node))
        for (size_t i = 0; i < g->numChildren(); ++i) n += countTexts(g->child(i), text);
    return n;
}

// A started app with a profile written straight into the settings box.
class ExerciseTest : public TempDirTest {
  protected:
    void start(double budget = 100, const std::string& weight = "70.0") {
        h_ = std::make_unique<AppHarness>(dir_, kExerciseNow);
        h_->giveProfile({.budget = budget, .weight = weight});
    }
    void go(const std::string& scene, eng::SceneParams params = {}) {
        h_->app().gotoScene(scene, eng::SceneEffect::none, 0, std::move(params));
        h_->wait(50);
        ASSERT_EQ(h_->scene(), scene);
    }
    eng::TextField* field() {
        eng::Scene* s = h_->engine().scenes().currentScene();
        return s ? findField(s->view()) : nullptr;
    }
    // Walks the exercise entry from its first step to the share; the intensity by its key.
    void enterUpToShare(const std::string& name, const std::string& minutes, const char* intensityKey) {
        go("enterNewExercise");
        h_->run("type " + name + "\n");
        ASSERT_TRUE(h_->tapText("OK"));
        h_->wait(2100);
        h_->run("type " + minutes + "\n");
        ASSERT_TRUE(h_->tapText("OK"));
        h_->wait(1900);
        ASSERT_TRUE(h_->tapText(h_->app().tr(intensityKey)));
        h_->wait(2600);
    }
    // ... and on to the icon picker.
    void enterExercise(const std::string& name, const std::string& minutes, const char* intensityKey) {
        enterUpToShare(name, minutes, intensityKey);
        ASSERT_TRUE(h_->tapText(h_->app().tr("Let's go")));
        h_->wait(1600);
        ASSERT_EQ(h_->scene(), "iEnterNewExercise");
    }
    int sceneTexts(const std::string& text) {
        eng::Scene* s = h_->engine().scenes().currentScene();
        return s ? countTexts(s->view(), text) : 0;
    }
    std::vector<fg::DiaryEntry> exerciseRows() {
        std::vector<fg::DiaryEntry> rows;
        EXPECT_TRUE(fg::dbFunctions::loadData("exercise", rows, *h_->app().db));
        return rows;
    }
    const nlohmann::json& recentExercise() { return *h_->app().foodBox.find("exercise"); }

    std::unique_ptr<AppHarness> h_;
};

}  // namespace fgtest
