#pragma once
#include <string>

#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"

namespace fg {

struct V3ConcreteFoodParams {
    std::string var1;  // the subcategory's label
};
inline constexpr eng::SceneRoute<V3ConcreteFoodParams> kV3ConcreteFood{"v3ConcreteFood"};

// Step 3 of the food chooser: the foods of the subcategory in `var1`, each with its share of the
// budget. Among the user's own foods a pull beyond the top switches a delete mode on and off.
class V3ConcreteFood : public eng::SceneWith<V3ConcreteFoodParams> {
  public:
    explicit V3ConcreteFood(App& app) : app_(app) {}
    void create(const V3ConcreteFoodParams& params) override;
    void enter(const V3ConcreteFoodParams&) override { enterChooserStep(app_, ribbon_); }
    void exit() override { exitChooserStep(app_); }

    bool deleteMode() const { return deleteMode_; }
    eng::ScrollView* list() const { return list_.get(); }

  private:
    void onScroll(const eng::ScrollEvent& e);
    void choose(const std::string& name);

    App& app_;
    std::string subcategory_;
    std::string table_;
    StepRibbon ribbon_;
    eng::Handle<eng::ScrollView> list_;
    bool deleteMode_ = false;
    bool acted_ = false;
};

}  // namespace fg
