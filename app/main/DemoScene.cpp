/*
 * Runs a small two-scene demo of the engine. startDemo registers both scenes and a key listener,
 * then goes to the home scene, where each tap on the badge raises a count. The button there hands
 * that count to the details scene as its parameter, and a tap or the back key leads home again.
 * The scenes, factories and listener hold the engine by reference, so it must outlive them.
 */
#include "app/main/DemoScene.h"

#include <string>

#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/runtime/Engine.h"

namespace fg {

namespace {

using eng::Color;

struct DemoDetailsParams {
    int taps = 0;
};
// Ties the scene's name to its parameter type. The key listener in startDemo compares against the
// same name written out, so a rename must change both.
constexpr eng::SceneRoute<DemoDetailsParams> kDemoDetails{"demoDetails"};

class DemoHome : public eng::Scene {
  public:
    explicit DemoHome(eng::Engine& e) : engine_(e) {}

    void create(const eng::SceneParams&) override {
        eng::Group& v = view();
        v.add<eng::Rect>(320, 480, Color::rgb255(245, 245, 245)).setPosition(160, 240);
        auto& title = v.add<eng::EmbossedText>("ForkGauge", "Bariol-Bold", 34, Color::rgb255(80, 60, 140));
        title.setPosition(160, 50);
        v.add<eng::Text>("  A food and exercise diary.\nEngine demo: tap the badge.", "Bariol", 16, 280, 0,
                         eng::TextAlign::centre, Color::rgb255(60, 60, 60))
            .setPosition(160, 105);

        // A masked group: stripes show only through the round mask.
        auto& masked = v.add<eng::Group>();
        masked.setPosition(160, 240);
        // Eight stripes of height 20, set 20 apart from y = -70 to y = 70, meet without gaps and
        // fill a 160 by 160 square around the group's origin. Even ones are red, odd ones orange.
        for (int i = 0; i < 8; ++i) {
            auto& stripe = masked.add<eng::Rect>(
                160, 20, i % 2 ? Color::rgb255(255, 170, 60) : Color::rgb255(230, 80, 90));
            stripe.setPosition(0, -70 + i * 20);
        }
        masked.setMask(eng::makeMask("demo/round mask.png"));
        masked.setRotation(-12);

        auto& badge = v.add<eng::Image>("demo/badge green.png", 48, 48);
        badge.setPosition(160, 240);
        // Kept as a handle, not a pointer: enter() and pulse() look the badge up each time and do
        // nothing if it is gone.
        badge_ = badge.handle();
        badge.setTapListener([this](const eng::TapEvent&) {
            ++taps_;
            // counter_ is filled further down in create(), which is in time because the handle is
            // read only when a tap comes.
            if (auto* t = counter_.get()) t->setText("Taps: " + std::to_string(taps_));
            pulse();
            return true;
        });
        auto& counter = v.add<eng::Text>("Taps: 0", "Bariol", 20, Color::rgb255(40, 40, 40));
        counter.setPosition(160, 350);
        counter_ = eng::handleOf(counter);

        auto& next = v.add<eng::RoundedRect>(200, 44, 10, Color::rgb255(50, 110, 220));
        next.setPosition(160, 420);
        next.setStroke(Color::rgb255(30, 70, 160), 2);
        v.add<eng::Text>("Next screen", "Bariol", 20, Color::white()).setPosition(160, 420);
        next.setTapListener([this](const eng::TapEvent&) {
            engine_.scenes().gotoScene(kDemoDetails, eng::SceneEffect::slideLeft, 400, {.taps = taps_});
            return true;
        });
    }

    void enter(const eng::SceneParams&) override {
        if (auto* b = badge_.get())
            engine_.transitionTo(*b, {.time = 800, .easing = eng::Easing::outExpo, .rotation = 360});
    }

  private:
    void pulse() {
        eng::Node* b = badge_.get();
        if (!b) return;
        engine_.transitionTo(*b, {.time = 300, .xScale = 1.2, .yScale = 1.2});
        // The delay runs from the tap, like the growth above: the badge swells from 0 to 300,
        // rests until 350 and is back to its normal size at 450. A delay under 300 would make the
        // two transitions overlap on the same scale.
        engine_.transitionTo(*b, {.time = 100, .delay = 350, .xScale = 1, .yScale = 1});
    }

    eng::Engine& engine_;
    eng::Handle<eng::Text> counter_;
    eng::Handle<eng::Node> badge_;
    int taps_ = 0;
};

class DemoDetails : public eng::SceneWith<DemoDetailsParams> {
  public:
    explicit DemoDetails(eng::Engine& e) : engine_(e) {}

    void create(const DemoDetailsParams& p) override {
        eng::Group& v = view();
        v.add<eng::Rect>(320, 480, Color::rgb255(235, 245, 255)).setPosition(160, 240);
        v.add<eng::Text>("You tapped " + std::to_string(p.taps) + " times.", "Bariol", 22)
            .setPosition(160, 120);
        auto& img = v.add<eng::Image>("demo/badge blue.png", 96, 96);
        // Starts out of sight: 96 wide and centred on x = -60, its right edge is at -12, and the
        // transition then brings it to the middle.
        img.setPosition(-60, 260);
        engine_.transitionTo(img, {.time = 600, .easing = eng::Easing::inOutQuad, .x = 160});
        v.add<eng::Text>("Back key or Escape returns.", "Bariol-Light", 16).setPosition(160, 400);
        v.setTapListener([this](const eng::TapEvent&) {
            engine_.scenes().gotoScene("demoHome", eng::SceneEffect::slideRight, 400);
            return true;
        });
    }

  private:
    eng::Engine& engine_;
};

}  // namespace

void startDemo(eng::Engine& engine) {
    engine.scenes().registerScene("demoHome", [&engine] { return std::make_unique<DemoHome>(engine); });
    engine.scenes().registerScene(kDemoDetails.name,
                                  [&engine] { return std::make_unique<DemoDetails>(engine); });
    engine.keys().addListener([&engine](const eng::KeyEvent& e) {
        // Any other key, or the back key on the home scene, is reported as not handled.
        if (e.key != eng::Key::back || engine.scenes().currentSceneName() != "demoDetails") return false;
        // The scene changes on release only, but the press is also claimed by the return below, so
        // both halves of the keystroke count as handled.
        if (e.phase == eng::KeyPhase::up)
            engine.scenes().gotoScene("demoHome", eng::SceneEffect::slideRight, 400);
        return true;
    });
    // Comes last, since the name must be registered before it can be shown.
    engine.scenes().gotoScene("demoHome");
}

}  // namespace fg
