#pragma once
#include <array>
#include <memory>

#include "app/core/App.h"
#include "app/ui/Patterns.h"
#include "engine/native/RatingPrompt.h"
#include "engine/scene/Scene.h"

namespace fg {

// Tab 1: what is left of today's budget, one icon per meal period with a check mark when the
// period has an entry today, the first-timer bubble and now and then the rating prompt.
class HomeView : public eng::Scene {
  public:
    explicit HomeView(App& app) : app_(app) {}

    void create(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;

  private:
    void buildTitlePlate();
    void buildTodayLeft();
    void showCheckMarks();
    void maybeAskForRating();

    App& app_;
    std::array<eng::Handle<eng::Image>, 5> checks_;
    eng::Handle<eng::Group> titlePlate_, todayLeft_;
    eng::Handle<eng::Text> todayLeftValue_;
    std::unique_ptr<eng::RatingPrompt> rating_;
};

}  // namespace fg
