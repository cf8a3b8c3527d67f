#pragma once
#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "engine/scene/Scene.h"

namespace fg {

// Step 2 of the food chooser: the subcategories of the category in `var1`.
class V2TypeFood : public eng::Scene {
public:
    explicit V2TypeFood(App& app) : app_(app) {}
    void create(const eng::SceneParams& params) override;
    void enter(const eng::SceneParams&) override { enterChooserStep(app_, ribbon_); }
    void exit() override { exitChooserStep(app_); }

private:
    App& app_;
    StepRibbon ribbon_;
    bool picked_ = false;
};

}  // namespace fg
