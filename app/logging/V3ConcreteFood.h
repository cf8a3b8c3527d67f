#pragma once
#include <string>

#include "app/core/App.h"
#include "app/logging/ChooserStep.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"

namespace fg {

// Step 3 of the food chooser: the foods of the subcategory in `var1`, each with its share of the
// budget. Among the user's own foods a pull beyond the top switches a delete mode on and off.
class V3ConcreteFood : public eng::Scene {
public:
    explicit V3ConcreteFood(App& app) : app_(app) {}
    void create(const eng::SceneParams& params) override;
    void enter(const eng::SceneParams&) override { enterChooserStep(app_, ribbon_); }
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
