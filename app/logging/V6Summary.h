#pragma once
#include <string>

#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "engine/scene/Scene.h"

namespace fg {

// Step 6 of the food chooser: adds this pass's food to the dish, lists the dish with its share of
// the budget and the day's change, and offers another food or the end of the dish.
class V6Summary : public eng::Scene {
public:
    explicit V6Summary(App& app) : app_(app) {}
    void create(const eng::SceneParams& params) override;
    void enter(const eng::SceneParams&) override { enterChooserStep(app_, ribbon_); }
    void exit() override { exitChooserStep(app_); }

private:
    void showFigures();
    void thatsAll();
    void oneMore();

    App& app_;
    std::string oneFood_;
    StepRibbon ribbon_;
    eng::Handle<eng::EmbossedText> figures_;
    eng::Handle<eng::Image> allButton_, moreButton_;
    eng::Handle<eng::Text> allText_, moreText_;
    bool acted_ = false;
};

}  // namespace fg
