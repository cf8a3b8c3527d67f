/*
 * Holds the motion and press effects that screens share: pulses, icon buttons with a second image
 * for the pressed state, and timed hint bubbles. Their callbacks run later, when a node may be
 * gone, so they keep handles and look the node up before touching it. Moves go either into the
 * app's stash or straight to the engine; hintBubble takes the second way so that its effects
 * outlast the screen.
 */
#include "app/ui/Patterns.h"

#include <cstdio>

#include "engine/widgets/Press.h"

namespace fg {

namespace {
constexpr int64_t kPulseUpMs = 300, kPulseRestMs = 50, kPulseDownMs = 100;
constexpr int64_t kHintFadeMs = 1000;
}  // namespace

void pulse(App& app, eng::Node& node, double scale, int64_t delayMs, bool stashed, eng::Easing easing) {
    eng::TransitionSpec up{
        .time = kPulseUpMs, .delay = delayMs, .easing = easing, .xScale = scale, .yScale = scale};
    // The way back starts only when the way up completes, so the whole pulse takes the delay plus
    // 300 + 50 + 100 = 450 ms. `easing` shapes the first move only.
    up.onComplete = [&app, stashed](eng::Handle<eng::Node> h) {
        eng::Node* n = h.get();
        if (!n) return;
        eng::TransitionSpec down{.time = kPulseDownMs, .delay = kPulseRestMs, .xScale = 1.0, .yScale = 1.0};
        if (stashed)
            app.stashedTransition(*n, down);
        else
            app.engine.transitionTo(*n, down);
    };
    if (stashed)
        app.stashedTransition(node, std::move(up));
    else
        app.engine.transitionTo(node, std::move(up));
}

void shrinkToTenth(App& app, eng::Node& node, bool stashed) {
    eng::TransitionSpec s{.time = 100, .xScale = 0.1, .yScale = 0.1};
    if (stashed)
        app.stashedTransition(node, s);
    else
        app.engine.transitionTo(node, s);
}

// The bounds scale with the centre's distance from the screen's left and top, not with the image's
// size: `wide` around (100, 200) accepts x from 50 to 150 and y from 150 to 240.
bool ReleaseBox::contains(double rx, double ry, double X, double Y) const {
    // Taken as multiples, 1 and 1 would leave a box of no width, so with a margin set they select
    // the fixed margins instead: plusMinus70 at X = 160 accepts 90 to 230.
    const bool inX = (xFrom == 1 && xTo == 1 && (xMinus > 0 || xPlus > 0))
                         ? (rx >= X - xMinus && rx <= X + xPlus)
                         : (rx >= X * xFrom && rx <= X * xTo);
    if (!inX) return false;
    if (!yFrom) return true;
    if (yToBottom) return ry >= Y * *yFrom;
    // yTo is read without a test, so a box with yFrom needs either yTo or yToBottom.
    return ry >= Y * *yFrom && ry <= Y * *yTo;
}

IconButton iconButton(App& app, eng::Group& parent, double x, double y, IconButtonOptions o) {
    // Added first so that it lies under the normal image and shows through once that one is nearly
    // transparent.
    eng::Image& pressed = parent.add<eng::Image>(o.pressedImage, o.width, o.height);
    pressed.setPosition(x, y);
    pressed.setVisible(false);
    eng::Image& image = parent.add<eng::Image>(o.image, o.width, o.height);
    image.setPosition(x, y);
    IconButton b{eng::Handle<eng::Image>(image.handle().life()),
                 eng::Handle<eng::Image>(pressed.handle().life())};
    eng::attachPress(image, app.widgets,
                     {.inside =
                          [b, box = o.box](double x, double y) {
                              const eng::Image* img = b.image.get();
                              if (!img) return false;
                              // The centre is read at each test, so the box follows an image that
                              // has moved since it was made.
                              const eng::Point centre = img->contentBounds().centre();
                              return box.contains(x, y, centre.x, centre.y);
                          },
                      .show =
                          [b](bool on) {
                              if (auto* img = b.image.get()) img->setAlpha(on ? 0.01 : 1);
                              if (auto* p = b.pressed.get()) p->setVisible(on);
                          },
                      .onPress =
                          [&app, sound = o.soundOnPress ? o.sound : 0] {
                              if (sound) app.playSound(sound);
                          },
                      .onLift =
                          [&app, sound = o.sound, action = o.onRelease](bool released) {
                              // The sound does not depend on `released`; only the action does.
                              // With soundOnPress it is therefore heard twice, on the press and on
                              // the lift.
                              if (sound) app.playSound(sound);
                              if (released && action) action();
                          }});
    return b;
}

void markHintShown(App& app, std::string_view flag) {
    app.settings.set(flag, true);
    if (!app.settings.save())
        std::fprintf(stderr, "forkgauge: the hint flag %s could not be saved\n", std::string(flag).c_str());
}

eng::Handle<eng::Group> hintBubble(App& app, eng::Group& parent, HintOptions o) {
    eng::Group& g = parent.add<eng::Group>();
    g.setPosition(o.x, o.y);
    g.add<eng::Image>(o.bubble, o.bubbleWidth, o.bubbleHeight);
    g.add<eng::Text>(app.tr(o.textKey), "bariol", o.fontSize, o.textWidth, 0, eng::TextAlign::centre,
                     eng::Color::black());
    eng::Handle<eng::Group> handle(g.handle().life());
    if (o.pulseScale) {
        g.setScale(0.1, 0.1);
        pulse(app, g, *o.pulseScale, 0, /*stashed=*/false);
    }
    // Owned by the app, not the group: the flag is set even when the screen (and the bubble) has
    // gone, so onTimeUp must capture nothing of the scene.
    app.engine.after(app.appOwner(), o.displayMs, [&app, handle, onTimeUp = o.onTimeUp] {
        // The bubble is faded but not removed: it stays in its parent at alpha 0. onTimeUp runs as
        // the fade begins, whether or not the bubble still exists.
        if (eng::Group* b = handle.get()) app.engine.transitionTo(*b, {.time = kHintFadeMs, .alpha = 0.0});
        if (onTimeUp) onTimeUp();
    });
    return handle;
}

}  // namespace fg
