#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/core/App.h"
#include "app/notebook/Flipbook.h"
#include "app/notebook/Notebook.h"
#include "app/store/DbFunctions.h"
#include "engine/display/Text.h"
#include "engine/native/RecordingAudio.h"

namespace fgtest {

inline constexpr int64_t kNotebookNow = 1772445600;  // 2026-03-02 10:00 UTC

inline std::filesystem::path notebookShot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(FG_BINARY_DIR) / "shots" / "notebook";
    std::filesystem::create_directories(dir);
    return dir / (name + ".png");
}

// A started app with a profile, on the home screen, from which the notebook is opened directly.
class NotebookTest : public TempDirTest {
  protected:
    void start(const std::string& language = "en", int pixelWidth = 640, int pixelHeight = 960) {
        h_ = std::make_unique<AppHarness>(dir_, kNotebookNow, "en", "en", pixelWidth, pixelHeight);
        h_->giveProfile({.budget = 100, .tipsEnabled = std::nullopt, .weight = "70.0", .language = language});
        h_->app().gotoScene("homeView");
        h_->wait(100);
    }
    // Opens the book of `kind` and waits until its first pages are made.
    void open(const std::string& kind, int64_t waitMs = 600) {
        h_->app().gotoScene(fg::kNotebook, eng::SceneEffect::none, 0, {kind});
        h_->wait(waitMs);
        ASSERT_EQ(h_->scene(), "notebook");
    }
    fg::App& app() { return h_->app(); }
    eng::ScriptRunner& finger() { return h_->script(); }
    std::vector<fg::TipRecord> tips(const char* table) {
        std::vector<fg::TipRecord> list;
        EXPECT_TRUE(fg::dbFunctions::loadTips(table, list, *app().db));
        return list;
    }
    // The notebook's module state, kept by the scene manager (made on the first visit).
    fg::NotebookModule* module() {
        auto* s = dynamic_cast<fg::Notebook*>(h_->engine().scenes().currentScene());
        return s ? &s->module() : nullptr;
    }
    fg::Flipbook* book() {
        fg::NotebookModule* m = module();
        return m ? m->myFirstFlipbook.get() : nullptr;
    }
    // The pages still on the screen, top first.
    std::vector<eng::Group*> pagesShown() {
        std::vector<eng::Group*> out;
        if (fg::NotebookModule* m = module())
            for (const auto& p : m->flipbook.pages)
                if (p.get()) out.push_back(p.get());
        return out;
    }
    static std::string pageText(eng::Group& page) { return static_cast<eng::Text&>(page.child(1)).text(); }
    static std::string pageNumber(eng::Group& page) { return static_cast<eng::Text&>(page.child(2)).text(); }
    // How many times the page sound has played.
    int pageSounds() {
        auto* audio = dynamic_cast<eng::RecordingAudio*>(app().services.audio.get());
        int n = 0;
        if (audio)
            for (const auto& p : audio->played) n += p.file.filename() == "btnSound7.wav" ? 1 : 0;
        return n;
    }

    std::unique_ptr<AppHarness> h_;
};

}  // namespace fgtest
