#pragma once
#include <optional>
#include <string>

#include "app/core/App.h"
#include "app/core/MealPeriod.h"
#include "app/logging/QuantityStepper.h"
#include "app/store/Records.h"
#include "engine/scene/Scene.h"

namespace fg {

struct EnterFoodQuantityParams {
    FoodRecord var1;   // the food
    std::string var2;  // the scene that follows the entry
    std::string var3;  // the meal's name; only a food meal can be saved
};
inline constexpr eng::SceneRoute<EnterFoodQuantityParams> kEnterFoodQuantity{"enterFoodQuantity"};

// What the entry hands to the scene that follows it.
struct FoodQuantityChosen {
    FoodRecord var1;
    double var2 = 0;  // the quantity
    MealPeriod var3 = MealPeriod::breakfast;
};

// Logs one food of a food table with a quantity set by a stepper rather than typed, then opens
// the scene it was told to.
class EnterFoodQuantity : public eng::SceneWith<EnterFoodQuantityParams> {
  public:
    explicit EnterFoodQuantity(App& app) : app_(app) {}

    void create(const EnterFoodQuantityParams& params) override;
    void enter(const EnterFoodQuantityParams&) override;

  private:
    void refresh();
    void save();

    App& app_;
    FoodRecord food_;
    std::string measure_;
    double reference_ = 1;
    std::string next_;
    std::optional<MealPeriod> meal_;
    std::optional<QuantityStepper> stepper_;
    bool saved_ = false;
    eng::Handle<eng::Text> quantityText_;
    eng::Handle<eng::Text> summaryText_;
};

}  // namespace fg
