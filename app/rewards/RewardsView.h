#pragma once
#include <string>

#include "app/core/App.h"
#include "engine/display/Text.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ProgressView.h"
#include "engine/widgets/ScrollView.h"

namespace fg {

// The Rewards tab: the share of the game completed with the next achievement to aim for, the
// five badges, the two tips books, the tips switch, the achievements list, the weight chart, the
// report and nine statistics, all in one scroll view built afresh from the settings box on every
// visit. It writes only `tipsEnabled` and `dedoRewards`.
class RewardsView : public eng::Scene {
  public:
    explicit RewardsView(App& app) : app_(app) {}

    void create(const eng::SceneParams&) override;
    void willEnter(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;
    void overlayBegan(const std::string&) override;
    void overlayEnded(const std::string&) override;

  private:
    void buildCompletionPlate(eng::ScrollView& list);
    void buildBadges(eng::ScrollView& list);
    void buildBooks(eng::ScrollView& list);
    void buildButtons(eng::ScrollView& list);
    void buildStatistics(eng::ScrollView& list);
    void completionStep();
    void onTipsSwitch(bool on);
    void openBook(const char* which);
    void showFingerHint();
    void saveOrTell();

    App& app_;
    eng::Handle<eng::ScrollView> list_;
    eng::Handle<eng::Text> completion_, nextAchievement_, tipsLabel_;
    eng::Handle<eng::ProgressView> bar_;
    eng::Handle<eng::Group> badges_;
    eng::Handle<eng::Group> statistics_;
};

}  // namespace fg
