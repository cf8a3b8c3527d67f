#pragma once
#include <string>

#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "engine/scene/Scene.h"

namespace fg {

struct V2TypeFoodParams {
    std::string var1;  // the category's label
};
inline constexpr eng::SceneRoute<V2TypeFoodParams> kV2TypeFood{"v2TypeFood"};

// Step 2 of the food chooser: the subcategories of the category in `var1`.
class V2TypeFood : public eng::SceneWith<V2TypeFoodParams> {
  public:
    explicit V2TypeFood(App& app) : app_(app) {}
    void create(const V2TypeFoodParams& params) override;
    void enter(const V2TypeFoodParams&) override { enterChooserStep(app_, ribbon_); }
    void exit() override { exitChooserStep(app_); }

  private:
    App& app_;
    StepRibbon ribbon_;
    bool picked_ = false;
};

}  // namespace fg
