#pragma once
#include <string>

#include "app/core/App.h"
#include "app/core/MealPeriod.h"
#include "engine/scene/Scene.h"

namespace fg {

enum class ListHint { none, breakfast, lunch };

// What one meal list shows differently from the others.
struct MealListSpec {
    MealPeriod period;
    const char* barKey;
    // The heading key and the blanks before the period's name on its second line; French
    // ("fr" in `userDefinedLanguage`) has its own pair where the wording differs.
    const char* headingKey;
    int blanks;
    const char* frenchHeadingKey;
    int frenchBlanks;
    const char* leftLabelKey;
    ListHint hint;
};

// The list screens of the five periods, in period order.
const MealListSpec& mealListSpec(MealPeriod period);
// The heading text: the heading key's text, a line break, the blanks, the period's text.
std::string mealListHeading(const App& app, const MealListSpec& design);

// `breakfastView` ... `exerciseView`: the period's share of today and what is left, its recent
// list (one tap logs again), "New" and the hints. The five share this one design.
class MealListView : public eng::Scene {
  public:
    MealListView(App& app, const MealListSpec& design) : app_(app), spec_(design) {}

    void create(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;

  private:
    void buildRibbon();
    void showHints(double newButtonY);
    void onNew();

    App& app_;
    const MealListSpec& spec_;
};

}  // namespace fg
