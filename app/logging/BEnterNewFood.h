#pragma once
#include <string>

#include "app/core/App.h"
#include "engine/scene/Scene.h"

namespace fg {

// The food entered by hand.
struct BEnterNewFoodParams {
    std::string var1;  // its name
    double var2 = 0;   // the quantity
    std::string var3;  // the quantity's unit ("gr" from a label)
    double var4 = 0;   // its FGS
};
inline constexpr eng::SceneRoute<BEnterNewFoodParams> kBEnterNewFood{"bEnterNewFood"};

// The icon picker that ends a food entered by hand: one tap on one of the 24 food icons logs
// the food to the meal, puts it first in the meal's recent list and keeps it as the user's own.
class BEnterNewFood : public eng::SceneWith<BEnterNewFoodParams> {
  public:
    // The icons, four to a row, in reading order.
    static constexpr const char* kIcons[24] = {
        "pasta", "soup",      "fish",       "meat",      "chips",    "hamburger", "pincho", "pizza",
        "apple", "cherry",    "strawberry", "pineapple", "muffin",   "candy",     "sundae", "icecream",
        "beer",  "lemonSoda", "bottle",     "cup",       "chefsHat", "spoon",     "plate",  "tray"};

    explicit BEnterNewFood(App& app) : app_(app) {}

    void create(const BEnterNewFoodParams& params) override;
    void enter(const BEnterNewFoodParams&) override;

  private:
    void pick(const std::string& icon);

    App& app_;
    std::string name_, unit_;
    double quantity_ = 0, fgs_ = 0;
    bool picked_ = false;
};

}  // namespace fg
