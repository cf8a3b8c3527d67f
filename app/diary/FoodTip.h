#pragma once
#include <string>

#include "app/core/App.h"
#include "app/ui/Routes.h"
#include "engine/scene/Scene.h"

namespace fg {

// The tip after the first entry of a food period today: the tip that follows the entry count;
// its check button continues the after-entry sequence.
class FoodTip : public eng::SceneWith<FoodTipParams> {
  public:
    explicit FoodTip(App& app) : app_(app) {}

    void create(const FoodTipParams& params) override;
    void enter(const FoodTipParams&) override;

  private:
    void check();

    App& app_;
    std::string period_;    // empty when the screen came without a period
    bool checked_ = false;  // the check acts once
};

}  // namespace fg
