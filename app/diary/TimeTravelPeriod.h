#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/core/App.h"
#include "app/core/LocalDate.h"
#include "engine/scene/Scene.h"

namespace fg {

struct TimeTravelPeriodParams {
    std::optional<int64_t> var1;    // the chosen time; absent, the present
    std::optional<LocalDate> var2;  // its date record
    std::string var3;               // the meal; only the five meal names are taken
};
inline constexpr eng::SceneRoute<TimeTravelPeriodParams> kTimeTravelPeriod{"timeTravelPeriod"};

// The meal list for another day: the meal's recent list (a tap stores the item on the chosen
// day and ends the trip) and "New", with the chosen date on the ribbon.
class TimeTravelPeriod : public eng::SceneWith<TimeTravelPeriodParams> {
  public:
    explicit TimeTravelPeriod(App& app) : app_(app) {}

    void create(const TimeTravelPeriodParams& params) override;
    void enter(const TimeTravelPeriodParams& params) override;
    void exit() override;

  private:
    void onNew();

    App& app_;
    std::string meal_ = "breakfast";
};

// The heading: "Enter a new FEM" for lunch and dinner in every language, else "Enter a new",
// then a line break, seven blanks and the meal's text.
std::string tripListHeading(const App& app, const std::string& meal);

}  // namespace fg
