/*
 * Shows a ring of fading spokes that turns by one spoke per timer step, each step scheduling the
 * next until stop cancels it.
 */
#include "engine/widgets/Spinner.h"

#include <cmath>

#include "engine/display/Line.h"
#include "engine/widgets/Theme.h"

namespace eng {

namespace {
constexpr int kSpokes = 12;
}

Spinner::Spinner(const WidgetEnv& env, double size) : env_(env) {
    const double inner = size * 0.25, outer = size * 0.5;
    for (int i = 0; i < kSpokes; ++i) {
        const double a = 2 * M_PI * i / kSpokes;
        Line& spoke =
            add<Line>(Point{inner * std::sin(a), -inner * std::cos(a)},
                      Point{outer * std::sin(a), -outer * std::cos(a)}, size / 12, theme::kHairline);
        // Runs from 0.25 on the first spoke to 1 on the last.
        spoke.setAlpha(0.25 + 0.75 * i / (kSpokes - 1));
    }
    setVisible(false);
}

Spinner::~Spinner() {
    // The pending step captures this spinner, so it is cancelled first.
    stop();
}

void Spinner::start() {
    // A second start would otherwise add another chain of steps.
    if (timer_) return;
    setVisible(true);
    step();
}

void Spinner::stop() {
    if (timer_) env_.animator.cancel(*timer_);
    timer_.reset();
    setVisible(false);
}

void Spinner::step() {
    setRotation(std::fmod(rotation() + 360.0 / kSpokes, 360.0));
    timer_ = env_.animator.after(*this, kStepMs, [this] { step(); });
}

}  // namespace eng
