#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/core/App.h"
#include "app/ui/Routes.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/native/RecordingAudio.h"
#include "engine/scene/Scene.h"

namespace fgtest {

inline constexpr int64_t kRewardsNow = 1772703000;  // Thursday 2026-03-05, 09:30 UTC

// Visits of a stand-in scene, for destinations that are screens of their own.
struct StandIn : eng::Scene {
    explicit StandIn(std::vector<std::string>& seen) : seen_(seen) {}
    void create(const eng::SceneParams& p) override {
        const fg::NotebookParams* which = p.get<fg::NotebookParams>();
        // A visit with notebook parameters is stored as "notebook:food", one without them as the
        // bare scene name.
        seen_.push_back(name() + (which ? ":" + which->var1 : ""));
    }
    std::vector<std::string>& seen_;
};

// The app with a profile on the Rewards tab; `settings` are written before it is opened.
class RewardsFixture : public TempDirTest {
  protected:
    void start(const nlohmann::json& settings = nlohmann::json::object(), int pixelWidth = 640,
               int pixelHeight = 960) {
        // The old app has to be gone before a new one opens the same folder.
        h_.reset();
        h_ = std::make_unique<AppHarness>(dir_, kRewardsNow, "en", "en", pixelWidth, pixelHeight);
        fg::App& a = app();
        a.settingsBox.set("disclaimer", true);
        a.settingsBox.set("userFGS", 31);
        // The first visit's hint is seen unless a test is about it.
        a.settingsBox.set("dedoRewards", true);
        // These come after the defaults above, so a test can override them: {"dedoRewards", false}
        // brings the hint back, and a null removes the key so that the behaviour for a missing key
        // can be tested.
        for (const auto& [k, v] : settings.items()) {
            if (v.is_null())
                a.settingsBox.erase(k);
            else
                a.settingsBox.set(k, v);
        }
        ASSERT_TRUE(a.settingsBox.save());
        a.sceneState.userFGS = 31;
        a.seedRandom(1);
        a.gotoScene("homeView");
        h_->wait(700);
    }
    // The default of 1300 ms lies past the completion step, which runs one second after opening.
    // Tests that look at the time before it pass 500 or 300.
    void openRewards(int64_t settle = 1300) {
        app().gotoScene("rewardsView");
        h_->wait(settle);
        ASSERT_EQ(h_->scene(), "rewardsView");
    }
    // Stand-ins for the screens that other parts of the app provide.
    void standIn(const std::string& name) {
        app().engine.scenes().registerScene(name, [this] { return std::make_unique<StandIn>(seen_); });
    }
    fg::App& app() { return h_->app(); }
    AppHarness& h() { return *h_; }
    eng::RecordingAudio& audio() { return static_cast<eng::RecordingAudio&>(*app().services.audio); }

    eng::Group& root() { return h_->engine().scenes().stage(); }
    // Hidden images are returned too, so a test about visibility also has to ask shown().
    std::vector<const eng::Image*> images(const std::string& path) {
        std::vector<const eng::Image*> out;
        walk(root(), [&](const eng::Node& n) {
            if (n.kind() == eng::Node::Kind::image && static_cast<const eng::Image&>(n).path() == path)
                out.push_back(static_cast<const eng::Image*>(&n));
        });
        return out;
    }
    std::vector<const eng::Text*> textsWith(const std::string& part) {
        std::vector<const eng::Text*> out;
        walk(root(), [&](const eng::Node& n) {
            if ((n.kind() == eng::Node::Kind::text || n.kind() == eng::Node::Kind::embossedText) &&
                static_cast<const eng::Text&>(n).text().find(part) != std::string::npos)
                out.push_back(static_cast<const eng::Text*>(&n));
        });
        return out;
    }
    std::string textStarting(const std::string& start) {
        for (const eng::Text* t : textsWith(start))
            if (t->text().rfind(start, 0) == 0) return t->text();
        // A marker instead of an empty string, so that a missing text can't be mistaken for a
        // blank one.
        return "<none>";
    }
    // A node counts as shown only when it and each of its ancestors are shown.
    static bool shown(const eng::Node& n) {
        for (const eng::Node* p = &n; p; p = p->parent())
            if (!p->isShown()) return false;
        return true;
    }
    template <class Fn>
    static void walk(const eng::Group& g, Fn&& fn) {
        // Parents come before their children, in child order; the group passed in is not itself
        // handed to fn.
        for (size_t i = 0; i < g.numChildren(); ++i) {
            fn(g.child(i));
            if (g.child(i).kind() == eng::Node::Kind::group)
                walk(static_cast<const eng::Group&>(g.child(i)), fn);
        }
    }
    std::string en(const char* key) { return app().translations.get(key, "en"); }

    std::unique_ptr<AppHarness> h_;
    std::vector<std::string> seen_;
};

}  // namespace fgtest
