#pragma once
#include <optional>
#include <string>

#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "app/store/Records.h"
#include "engine/scene/Scene.h"

namespace fg {

// The food of this pass through the chooser; reached without one (by the back button), the step
// adds nothing and shows the dish so far.
struct V6SummaryParams {
    std::string var1;  // the subcategory
    std::string var2;  // the food's name
    std::string var3;  // the cooking label
    std::optional<FoodRecord> chosenFood;
    double var4 = 0;   // the quantity typed
    std::string var5;  // the measure chosen
    std::string var6;  // the measure of the record
    std::string var7;  // the record's reference amount, as text
};
inline constexpr eng::SceneRoute<V6SummaryParams> kV6Summary{"v6Summary"};

// Step 6 of the food chooser: adds this pass's food to the dish, lists the dish with its share of
// the budget and the day's change, and offers another food or the end of the dish.
class V6Summary : public eng::SceneWith<V6SummaryParams> {
  public:
    explicit V6Summary(App& app) : app_(app) {}
    void create(const V6SummaryParams& params) override;
    void enter(const V6SummaryParams&) override { enterChooserStep(app_, ribbon_); }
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
