#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/core/App.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/scene/Scene.h"

namespace fgtest {

// A scene that stands in for a screen another part of the app builds: it keeps the parameters
// it was entered with, so a test can see where the app went and with what.
struct Visits {
    std::vector<std::pair<std::string, eng::SceneParams>> list;
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& v : list) n += v.first == name;
        return n;
    }
};
class VisitScene : public eng::Scene {
  public:
    VisitScene(std::string name, Visits& visits) : name_(std::move(name)), visits_(visits) {}
    void create(const eng::SceneParams& p) override { visits_.list.emplace_back(name_, p); }

  private:
    std::string name_;
    Visits& visits_;
};

// The app with a profile (disclaimer accepted, a budget) on the home screen.
class HomeFixture : public TempDirTest {
  protected:
    void start(int64_t now, double budget = 40, const std::string& language = "en") {
        visits_.list.clear();
        h_ = std::make_unique<AppHarness>(dir_, now, language, language);
        fg::App& a = app();
        ASSERT_NE(a.db, nullptr) << "the app did not start";
        h_->giveProfile({.budget = budget});
        for (const char* name : {"foodTip", "exerciseTip", "diaryView", "enterNewFood", "enterNewExercise"})
            a.engine.scenes().registerScene(
                name, [this, n = std::string(name)] { return std::make_unique<VisitScene>(n, visits_); });
        a.gotoScene("homeView");
        h_->wait(700);
        ASSERT_EQ(h_->scene(), "homeView");
    }
    fg::App& app() { return h_->app(); }
    AppHarness& h() { return *h_; }

    void addEntry(const std::string& table, const std::string& name, double fgs, int64_t when) {
        ASSERT_NE(app().db, nullptr);
        ASSERT_TRUE(
            fg::dbFunctions::insertDataTimeTravel(table, name, fgs, "assets/icon.png", when, *app().db));
    }
    // Sets a period's recent list to these labels, in this order, each worth `fgs`.
    void setRecent(const std::string& period, const std::vector<std::string>& labels, double fgs = 5) {
        nlohmann::json list = nlohmann::json::array();
        for (const std::string& l : labels)
            list.push_back(fg::toJson({l, fgs, "assets/icons/food/apple.png", 0}));
        app().foodBox.set(period, list);
        ASSERT_TRUE(app().foodBox.save());
    }
    std::vector<std::string> recentLabels(const std::string& period) {
        std::vector<std::string> out;
        if (const nlohmann::json* list = app().foodBox.find(period))
            for (const auto& v : *list)
                if (auto item = fg::recentItemFromJson(v)) out.push_back(item->label);
        return out;
    }
    std::vector<fg::DiaryEntry> rows(const std::string& table) {
        std::vector<fg::DiaryEntry> out;
        if (!app().db)
            ADD_FAILURE() << "no database";
        else
            fg::dbFunctions::loadData(table, out, *app().db);
        return out;
    }
    // Every visible image of the current scene with this path, in the order they were built.
    std::vector<const eng::Image*> images(const std::string& path) {
        std::vector<const eng::Image*> out;
        collect(h_->engine().scenes().currentScene()->view(), path, out);
        return out;
    }
    // The text of the front-most visible text holding `part`; "" when there is none.
    std::string textWith(const std::string& part) {
        const eng::Text* t = h_->script().findText(part);
        return t ? t->text() : "";
    }
    // Goes to `scene` through another, since going to the current scene does nothing.
    void revisit(const std::string& scene) {
        app().gotoScene(scene == "breakfastView" ? "lunchView" : "breakfastView");
        h_->wait(700);
        app().gotoScene(scene);
        h_->wait(700);
    }

    // Where a list's "New" button is.
    void tapNew() { h_->tap(260, 115); }

    std::unique_ptr<AppHarness> h_;
    Visits visits_;

  private:
    static void collect(const eng::Group& g, const std::string& path, std::vector<const eng::Image*>& out) {
        for (size_t i = 0; i < g.numChildren(); ++i) {
            const eng::Node& n = g.child(i);
            if (n.kind() == eng::Node::Kind::image && static_cast<const eng::Image&>(n).path() == path)
                out.push_back(static_cast<const eng::Image*>(&n));
            if (n.kind() == eng::Node::Kind::group) collect(static_cast<const eng::Group&>(n), path, out);
        }
    }
};

}  // namespace fgtest
