#pragma once
#include "app/core/App.h"
#include "app/core/CalendarGrid.h"
#include "engine/scene/Scene.h"

namespace fg {

// The diary's calendar: one month as weeks from Monday with the neighbouring months' days, today
// circled and days with entries marked. A cell picks its own day, "Back" picks today; the day
// goes back in the scene state's calendarDay, calendarMonth and calendarYear.
class CalendarOverlay : public eng::Scene {
  public:
    explicit CalendarOverlay(App& app) : app_(app) {}

    void create(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;

  private:
    void build();
    void stepMonth(bool forward);
    void pick(const LocalDate& date);

    App& app_;
    LocalDate today_;
    YearMonth shown_{1970, 1};
    eng::Handle<eng::Group> content_;
};

}  // namespace fg
