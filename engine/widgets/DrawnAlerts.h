#pragma once
#include "engine/display/Group.h"
#include "engine/native/Alerts.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// The alert service drawn by the engine: each alert is a modal AlertDialog on `layer` (the stage,
// above every scene). Used on the desktop and in headless runs alike, so a script taps its buttons.
class DrawnAlerts final : public Alerts {
  public:
    DrawnAlerts(Group& layer, const WidgetEnv& env) : layer_(layer), env_(env) {}
    void show(AlertRequest request, Listener listener) override;

  private:
    Group& layer_;   // non-owning: the stage outlives the services
    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
};

}  // namespace eng
