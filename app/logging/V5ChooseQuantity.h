#pragma once
#include <vector>

#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "app/logging/MeasureParser.h"
#include "app/store/Records.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TextField.h"

namespace fg {

struct V5ChooseQuantityParams {
    std::string var1;  // the subcategory
    std::string var2;  // the food's name
    std::string var3;  // the cooking label, empty when the food has no cooking step
    FoodRecord chosenFood;
};
inline constexpr eng::SceneRoute<V5ChooseQuantityParams> kV5ChooseQuantity{"v5ChooseQuantity"};

// Step 5 of the food chooser: the measure (cycled through the record's measures) and the
// quantity eaten.
class V5ChooseQuantity : public eng::SceneWith<V5ChooseQuantityParams> {
  public:
    explicit V5ChooseQuantity(App& app) : app_(app) {}
    void create(const V5ChooseQuantityParams& params) override;
    void enter(const V5ChooseQuantityParams&) override;
    void exit() override;

    eng::TextField* field() const { return field_.get(); }
    std::string measureShown() const;

  private:
    void nextMeasure();
    void ok();

    App& app_;
    std::string var1_, var2_, var3_;
    FoodRecord food_;
    std::vector<Measure> measures_;
    int position_ = 1;  // the measure shown, from 1
    StepRibbon ribbon_;
    eng::Handle<eng::Text> prompt_, measureText_, okText_;
    eng::Handle<eng::Image> measureButton_, okButton_;
    eng::Handle<eng::TextField> field_;
    bool done_ = false;
};

}  // namespace fg
