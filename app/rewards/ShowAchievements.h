#pragma once
#include "app/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"

namespace fg {

// The overlay listing the 40 achievements by number with their stored names and icons, the
// completed ones with their own medal, and a ribbon counting them. It reads the settings box only.
class ShowAchievements : public eng::Scene {
  public:
    explicit ShowAchievements(App& app) : app_(app) {}
    void create(const eng::SceneParams&) override;

  private:
    App& app_;
    eng::Handle<eng::ScrollView> list_;
};

// Row n (1-40) of the list: its centre line, 70 points below the one before, the first at 120.
double achievementRowY(int n);
// The icon of achievement n as the list shows it.
std::string achievementIcon(int n, bool completed);

}  // namespace fg
