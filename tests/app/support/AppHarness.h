#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/core/App.h"
#include "app/main/StartUp.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptRunner.h"

namespace fgtest {

// The whole app, started in-process on the headless engine with a virtual clock, a fresh
// documents folder and the build's resources. Tests drive it with the script runner's taps and
// drags and read the stores and the scene state directly.
// The profile a test's person has, as the profile entry leaves it in the settings.
struct TestProfile {
    double budget = 40;
    // Off, as someone who turned them off: an entry goes straight on to the diary. Empty: unset.
    std::optional<bool> tipsEnabled = false;
    std::string weight;    // "userPeso" as the entry writes it ("70.0"); empty: unset
    std::string language;  // "userDefinedLanguage"; empty: unset
};

class AppHarness {
  public:
    // `now` is epoch seconds; the documents folder is kept between harnesses of one test when
    // the same `documents` is given (a second start). The screen is 640 x 960 pixels unless given.
    AppHarness(const std::filesystem::path& documents, int64_t now, std::string interfaceLanguage = "en",
               std::string localeLanguage = "en", int pixelWidth = 640, int pixelHeight = 960)
        : clock_(now), backend_(pixelWidth, pixelHeight), documents_(documents) {
        std::filesystem::create_directories(documents_);
        eng::EngineOptions o;
        o.resourcesDir = FG_RESOURCES_DIR;
        o.documentsDir = documents_.string();
        o.interfaceLanguage = std::move(interfaceLanguage);
        o.localeLanguage = std::move(localeLanguage);
        o.headless = true;
        engine_ = std::make_unique<eng::Engine>(clock_, backend_, o);
        host_ = fg::startForkGauge(*engine_);
        engine_->frame(0);
        runner_ = std::make_unique<eng::ScriptRunner>(*engine_, backend_, clock_);
    }
    ~AppHarness() {
        runner_.reset();
        host_.reset();  // the app goes before the engine
        engine_.reset();
    }

    fg::App& app() { return *fg::appOf(host_); }

    // Gives the started app a person with `profile`: the disclaimer taken, the settings saved
    // (other keys set before stay), the budget in the scene state.
    void giveProfile(const TestProfile& profile = {}) {
        fg::App& a = app();
        a.settingsBox.set("disclaimer", true);
        if (profile.tipsEnabled) a.settingsBox.set("tipsEnabled", *profile.tipsEnabled);
        a.settingsBox.set("userFGS", profile.budget);
        if (!profile.weight.empty()) a.settingsBox.set("userPeso", profile.weight);
        if (!profile.language.empty()) a.settingsBox.set("userDefinedLanguage", profile.language);
        ASSERT_TRUE(a.settingsBox.save());
        a.sceneState.userFGS = profile.budget;
    }
    eng::Engine& engine() { return *engine_; }
    eng::VirtualClock& clock() { return clock_; }
    eng::ScriptRunner& script() { return *runner_; }
    std::string scene() const { return engine_->scenes().currentSceneName(); }

    void wait(int64_t ms) { runner_->wait(ms); }
    void tap(double x, double y) { runner_->tap({x, y}); }
    // Taps the front-most visible text containing `text`; fails the test when there is none.
    bool tapText(const std::string& text) {
        const eng::Text* t = runner_->findText(text);
        EXPECT_NE(t, nullptr) << "no visible text contains \"" << text << "\"";
        if (!t) return false;
        const eng::Point c = t->contentBounds().centre();
        runner_->tap(c);
        return true;
    }
    bool showsText(const std::string& text) { return runner_->findText(text) != nullptr; }
    // Runs a script of the binary's commands; returns the runner's message ("" when it passed).
    std::string run(const std::string& script) {
        const auto r = runner_->run(script);
        return r.exitCode == 0 ? "" : r.message;
    }
    void shot(const std::filesystem::path& png) { run("shot " + png.string() + "\n"); }

  private:
    eng::VirtualClock clock_;
    eng::HeadlessBackend backend_;
    std::filesystem::path documents_;
    std::unique_ptr<eng::Engine> engine_;
    std::shared_ptr<void> host_;
    std::unique_ptr<eng::ScriptRunner> runner_;
};

}  // namespace fgtest
