#pragma once
#include <string>

#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "app/store/Records.h"
#include "engine/scene/Scene.h"

namespace fg {

struct V4CookingTypeParams {
    std::string var1;  // the subcategory
    std::string var2;  // the food's name
    FoodRecord chosenFood;
};
inline constexpr eng::SceneRoute<V4CookingTypeParams> kV4CookingType{"v4CookingType"};

// Step 4 of the food chooser: how the chosen food is cooked.
class V4CookingType : public eng::SceneWith<V4CookingTypeParams> {
  public:
    explicit V4CookingType(App& app) : app_(app) {}
    void create(const V4CookingTypeParams& params) override;
    void enter(const V4CookingTypeParams&) override { enterChooserStep(app_, ribbon_); }
    void exit() override { exitChooserStep(app_); }

  private:
    App& app_;
    StepRibbon ribbon_;
    bool picked_ = false;
};

}  // namespace fg
