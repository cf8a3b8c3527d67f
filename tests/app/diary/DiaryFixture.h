#pragma once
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
#include "engine/display/Text.h"
#include "engine/scene/Scene.h"

namespace fgtest {

// The app with a profile (disclaimer accepted, a budget) on the diary.
class DiaryFixture : public TempDirTest {
  protected:
    // `now` is epoch seconds; the diary opens on its local date.
    void start(int64_t now, double budget = 40, const std::string& folder = "") {
        h_.reset();
        h_ = std::make_unique<AppHarness>(folder.empty() ? dir_ : dir_ / folder, now);
        fg::App& a = app();
        // The first visit's hint is seen, so a test's screen holds only what it is about.
        a.settingsBox.set("dedoDiario", true);
        h_->giveProfile({.budget = budget});
        a.seedRandom(1);
        openDiary();
    }
    void openDiary() {
        app().gotoScene("homeView");
        h_->wait(700);
        app().gotoScene("diaryView");
        h_->wait(700);
        ASSERT_EQ(h_->scene(), "diaryView");
    }
    fg::App& app() { return h_->app(); }
    AppHarness& h() { return *h_; }

    void addEntry(const std::string& table, const std::string& name, double fgs, int64_t when) {
        ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel(table, name, fgs, "assets/icons/food/apple.png",
                                                          when, *app().db));
    }
    std::vector<fg::DiaryEntry> rows(const std::string& table) {
        std::vector<fg::DiaryEntry> out;
        fg::dbFunctions::loadData(table, out, *app().db);
        return out;
    }
    std::string title() { return app().chrome.titleText->text(); }
    // The two figures of the diary's band, "Total diary" then "Accumulated this week": its only
    // texts in "Bariol" 32.
    std::vector<std::string> figures() {
        std::vector<std::string> out;
        collectFigures(h_->engine().scenes().currentScene()->view(), out);
        return out;
    }
    // A drag that pulls the diary's listing down past its top.
    void pullDown() { h_->run("drag 160 200 160 330 300\nwait 400\n"); }
    // Every text of the current scene (overlay included) whose text is exactly `text`.
    std::vector<const eng::Text*> texts(const std::string& text) {
        std::vector<const eng::Text*> out;
        collect(h_->engine().scenes().stage(), text, out);
        return out;
    }
    // The front-most visible text holding `part`, or "" when there is none.
    std::string textWith(const std::string& part) {
        const eng::Text* t = h_->script().findText(part);
        return t ? t->text() : "";
    }
    // Every image with this path anywhere on the stage, shown or not, in the order they were built.
    std::vector<const eng::Image*> images(const std::string& path) {
        std::vector<const eng::Image*> out;
        collectImages(h_->engine().scenes().stage(), path, out);
        return out;
    }
    static bool shownOnScreen(const eng::Node& n) {
        for (const eng::Node* p = &n; p; p = p->parent())
            if (!p->isShown()) return false;
        return true;
    }

    std::unique_ptr<AppHarness> h_;

  private:
    static void collectFigures(const eng::Group& g, std::vector<std::string>& out) {
        for (size_t i = 0; i < g.numChildren(); ++i) {
            const eng::Node& n = g.child(i);
            if (n.kind() == eng::Node::Kind::text) {
                const auto& t = static_cast<const eng::Text&>(n);
                if (t.style().font == "Bariol" && t.style().size == 32) out.push_back(t.text());
            }
            if (n.kind() == eng::Node::Kind::group) collectFigures(static_cast<const eng::Group&>(n), out);
        }
    }
    static void collect(const eng::Group& g, const std::string& text, std::vector<const eng::Text*>& out) {
        for (size_t i = 0; i < g.numChildren(); ++i) {
            const eng::Node& n = g.child(i);
            if ((n.kind() == eng::Node::Kind::text || n.kind() == eng::Node::Kind::embossedText) &&
                static_cast<const eng::Text&>(n).text() == text)
                out.push_back(static_cast<const eng::Text*>(&n));
            if (n.kind() == eng::Node::Kind::group) collect(static_cast<const eng::Group&>(n), text, out);
        }
    }
    static void collectImages(const eng::Group& g, const std::string& path,
                              std::vector<const eng::Image*>& out) {
        for (size_t i = 0; i < g.numChildren(); ++i) {
            const eng::Node& n = g.child(i);
            if (n.kind() == eng::Node::Kind::image && static_cast<const eng::Image&>(n).path() == path)
                out.push_back(static_cast<const eng::Image*>(&n));
            if (n.kind() == eng::Node::Kind::group)
                collectImages(static_cast<const eng::Group&>(n), path, out);
        }
    }
};

}  // namespace fgtest
