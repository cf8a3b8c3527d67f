#pragma once
#include "app/core/App.h"
#include "engine/scene/Scene.h"

namespace fg {

// The weight chart overlay: the profile's weight history as a line chart in kilograms or
// pounds, with the current weight, the BMI and the ideal weight sliding in below it.
class Grafico : public eng::Scene {
  public:
    explicit Grafico(App& app) : app_(app) {}
    void create(const eng::SceneParams&) override;

  private:
    void slideInLines(double buttonRowY);
    App& app_;
};

}  // namespace fg
