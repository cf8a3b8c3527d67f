#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/core/App.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/native/AppExit.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace fgtest {

inline constexpr int64_t kProfileNow = 1772442000;  // 2026-03-02 09:00 UTC, a Monday

// Walks a tree depth first, calling fn on every node of type T.
template <class T, class Fn>
void eachOf(const eng::Node& node, Fn&& fn) {
    if (auto* t = dynamic_cast<const T*>(&node)) fn(*t);
    if (auto* g = dynamic_cast<const eng::Group*>(&node))
        for (size_t i = 0; i < g->numChildren(); ++i) eachOf<T>(g->child(i), fn);
}

// The app started on a fresh documents folder (so on the first-run guide), with helpers that
// find the current screen's objects.
class ProfileFixture : public TempDirTest {
  protected:
    void start(int64_t now = kProfileNow, const std::string& language = "en") {
        h_.reset();
        h_ = std::make_unique<AppHarness>(dir_, now, language, language);
    }
    fg::App& app() { return h_->app(); }
    AppHarness& h() { return *h_; }
    eng::Group& view() { return h_->engine().scenes().currentScene()->view(); }

    std::vector<const eng::Image*> images(const std::string& path) {
        std::vector<const eng::Image*> out;
        eachOf<eng::Image>(view(), [&](const eng::Image& i) {
            if (i.path() == path) out.push_back(&i);
        });
        return out;
    }
    eng::TextField* field() {
        eng::TextField* out = nullptr;
        eachOf<eng::TextField>(view(), [&](const eng::TextField& f) {
            if (!out) out = const_cast<eng::TextField*>(&f);
        });
        return out;
    }
    eng::ScrollView* page() {
        eng::ScrollView* out = nullptr;
        eachOf<eng::ScrollView>(view(),
                                [&](const eng::ScrollView& s) { out = const_cast<eng::ScrollView*>(&s); });
        return out;
    }
    // The text of the front-most visible text holding `part`; "" when there is none.
    std::string textWith(const std::string& part) {
        const eng::Text* t = h_->script().findText(part);
        return t ? t->text() : "";
    }
    int exitRequests() {
        auto* e = dynamic_cast<eng::CallbackAppExit*>(app().services.appExit.get());
        return e ? e->requests() : -1;
    }
    void run(const std::string& script) { ASSERT_EQ(h_->run(script), ""); }

    // Goes straight to the profile entry, as start-up does once the disclaimer is agreed.
    void openProfileEntry() {
        app().gotoScene("enterUserData");
        h_->wait(100);
        ASSERT_EQ(h_->scene(), "enterUserData");
    }
    // Types into the focused field (emptied first) and taps its OK.
    void enter(const std::string& text) {
        eng::TextField* f = field();
        ASSERT_NE(f, nullptr);
        f->clear();
        if (!text.empty()) run("type " + text + "\n");
        ASSERT_TRUE(h_->tapText("OK"));
        h_->wait(50);
    }

    std::unique_ptr<AppHarness> h_;
};

}  // namespace fgtest
