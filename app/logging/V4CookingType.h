#pragma once
#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "engine/scene/Scene.h"

namespace fg {

// Step 4 of the food chooser: how the chosen food is cooked.
class V4CookingType : public eng::Scene {
public:
    explicit V4CookingType(App& app) : app_(app) {}
    void create(const eng::SceneParams& params) override;
    void enter(const eng::SceneParams&) override { enterChooserStep(app_, ribbon_); }
    void exit() override { exitChooserStep(app_); }

private:
    App& app_;
    StepRibbon ribbon_;
    bool picked_ = false;
};

}  // namespace fg
