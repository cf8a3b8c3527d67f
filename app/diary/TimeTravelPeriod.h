#pragma once
#include <string>

#include "app/core/App.h"
#include "engine/scene/Scene.h"

namespace fg {

// The meal list for another day: the meal's recent list (a tap stores the item on the chosen
// day and ends the trip) and "New", with the chosen date on the ribbon. Parameters: `var1` the
// chosen time, `var2` its date record, `var3` the meal.
class TimeTravelPeriod : public eng::Scene {
public:
    explicit TimeTravelPeriod(App& app) : app_(app) {}

    void create(const eng::SceneParams& params) override;
    void enter(const eng::SceneParams& params) override;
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
