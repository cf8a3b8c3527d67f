#pragma once
#include <array>

#include "app/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"

namespace fg {

// The first-run guide: one long page of guide texts with three pictures that pop in as the
// page reaches them, then the disclaimer and "Agree", which leads on to the profile entry.
class StartGuide : public eng::Scene {
public:
    // The content offsets (0 at the top, negative scrolled down) at which each picture pops in.
    static constexpr std::array<double, 3> kPopThresholds = {-15, -350, -700};
    static constexpr double kHiddenScale = 0.1;

    explicit StartGuide(App& app) : app_(app) {}

    void create(const eng::SceneParams&) override;
    void enter(const eng::SceneParams&) override;
    void exit() override;

private:
    void buildHeader();
    void buildPage();
    void startScrollHint();
    void pageMoved(double offset);
    void agree();

    App& app_;
    eng::Handle<eng::ScrollView> page_;
    std::array<eng::Handle<eng::Node>, 3> images_;
    std::array<bool, 3> shown_{};
    bool moved_ = false;
    bool leaving_ = false;  // set on exit: the hint does not start again
    bool agreed_ = false;
};

}  // namespace fg
