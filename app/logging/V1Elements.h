#pragma once
#include <vector>

#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "engine/scene/Scene.h"

namespace fg {

// Step 1 of the food chooser: the twelve categories, as icons or, after a tap over the ribbon,
// as names.
class V1Elements : public eng::Scene {
  public:
    explicit V1Elements(App& app) : app_(app) {}
    void create(const eng::SceneParams& params) override;
    void enter(const eng::SceneParams& params) override;
    void exit() override;

    bool labelView() const { return labelView_; }

  private:
    void pick(int category);
    void setLabelView(bool on);
    void showHint();

    App& app_;
    StepRibbon ribbon_;
    std::vector<eng::Handle<eng::Image>> icons_;
    std::vector<eng::Handle<eng::Text>> labels_;
    bool labelView_ = false;
    bool picked_ = false;
};

}  // namespace fg
