#pragma once
#include "app/core/App.h"
#include "engine/scene/Scene.h"

namespace fg {

// The New food screen's help: one scrolling page on how to log a food and read a label.
class OverlayNewFoodHelp : public eng::Scene {
  public:
    explicit OverlayNewFoodHelp(App& app) : app_(app) {}

    void create(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;

  private:
    App& app_;
};

}  // namespace fg
