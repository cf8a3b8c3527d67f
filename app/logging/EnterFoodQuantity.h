#pragma once
#include <optional>
#include <string>

#include "app/core/App.h"
#include "app/core/MealPeriod.h"
#include "app/logging/QuantityStepper.h"
#include "app/store/Records.h"
#include "engine/scene/Scene.h"

namespace fg {

// Logs one food of a food table with a quantity set by a stepper rather than typed, then opens
// the scene it was told to.
class EnterFoodQuantity : public eng::Scene {
public:
    explicit EnterFoodQuantity(App& app) : app_(app) {}

    void create(const eng::SceneParams& params) override;
    void enter(const eng::SceneParams&) override;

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
