#pragma once
#include <memory>
#include <string>

#include "app/core/App.h"
#include "app/notebook/Flipbook.h"
#include "app/ui/Routes.h"
#include "engine/scene/Scene.h"

namespace fg {

// What outlives one visit of the notebook: the flipbook module, and the book of the visit under
// way (none between visits). The book goes first, as it listens to the module's group.
struct NotebookModule {
    FlipbookModule flipbook;
    std::shared_ptr<Flipbook> myFirstFlipbook;
};

// The food tips or the exercise tips (var1 "food" or "exercise") as a handwritten notebook of four
// tips a page, in the user's language, turned with the page-curl book. Every visit starts afresh
// at page 1.
class Notebook : public eng::SceneWith<NotebookParams> {
  public:
    static constexpr int64_t kBookDelayMs = 500;
    static constexpr int64_t kHintGlideMs = 2000;

    Notebook(App& app, NotebookModule& module) : app_(app), module_(module) {}

    void create(const NotebookParams& params) override;
    void enter(const NotebookParams&) override;
    void exit() override;

    NotebookModule& module() const { return module_; }

  private:
    void makeBook();
    void startFingerHint();

    App& app_;
    NotebookModule& module_;  // non-owning: kept by the scene manager between visits
    std::string table_;       // the tip table; empty for any other var1
};

}  // namespace fg
