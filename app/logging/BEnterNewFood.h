#pragma once
#include <string>

#include "app/core/App.h"
#include "engine/scene/Scene.h"

namespace fg {

// The icon picker that ends a food entered by hand: one tap on one of the 24 food icons logs
// the food to the meal, puts it first in the meal's recent list and keeps it as the user's own.
class BEnterNewFood : public eng::Scene {
public:
    // The icons, four to a row, in reading order.
    static constexpr const char* kIcons[24] = {
        "pasta", "soup",   "fish",      "meat",   "chips",    "hamburger", "pincho", "pizza",
        "apple", "cherry", "strawberry", "pineapple", "muffin", "candy",   "sundae", "icecream",
        "beer",  "lemonSoda", "bottle", "cup",    "chefsHat", "spoon",     "plate",  "tray"};

    explicit BEnterNewFood(App& app) : app_(app) {}

    void create(const eng::SceneParams& params) override;
    void enter(const eng::SceneParams&) override;

private:
    void pick(const std::string& icon);

    App& app_;
    std::string name_, unit_;
    double quantity_ = 0, fgs_ = 0;
    bool picked_ = false;
};

}  // namespace fg
