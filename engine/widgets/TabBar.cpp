/*
 * Places a default and a pressed image for each tab at the same spot and shows one of the two.
 * Selection runs through setSelected, for code and for touches alike, and paint derives the
 * visibility of every image from selected_. defaults_, overs_ and buttons_ run in parallel, so one
 * index serves all three.
 */
#include "engine/widgets/TabBar.h"

#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/widgets/Theme.h"

namespace eng {

TabBar::TabBar(const WidgetEnv& env, double width, std::vector<TabButtonOptions> buttons)
    : env_(env), width_(width), buttons_(std::move(buttons)) {
    Rect& bar = add<Rect>(width_, kHeight, theme::kBarBackground);
    bar.setPosition(width_ / 2, kHeight / 2);
    bar.setHitTestable(true);
    add<Line>(Point{0, 0}, Point{width_, 0}, 1, theme::kHairline);
    const double slot = buttons_.empty() ? width_ : width_ / static_cast<double>(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const auto& b = buttons_[i];
        // Four tabs on a width of 320 get slots of 80 and centres at 40, 120, 200 and 280.
        const double cx = slot * (static_cast<double>(i) + 0.5);
        Image& d = add<Image>(b.defaultFile, b.width, b.height);
        Image& o = add<Image>(b.overFile.empty() ? b.defaultFile : b.overFile, b.width, b.height);
        d.setPosition(cx, kHeight / 2);
        o.setPosition(cx, kHeight / 2);
        defaults_.push_back(&d);
        overs_.push_back(&o);
    }
    setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
    paint();
}

void TabBar::paint() {
    for (size_t i = 0; i < defaults_.size(); ++i) {
        const bool on = selected_ && *selected_ == i;
        overs_[i]->setVisible(on);
        defaults_[i]->setVisible(!on);
    }
}

// A press on the tab already selected comes through here too and calls its handler again.
void TabBar::setSelected(size_t index, Notify notify) {
    if (index >= buttons_.size()) {
        selected_.reset();
        paint();
        return;
    }
    selected_ = index;
    paint();
    if (notify == Notify::yes && buttons_[index].onPress) {
        auto h = buttons_[index].onPress;
        h();
    }
}

bool TabBar::onTouch(const TouchEvent& e) {
    if (e.phase != TouchPhase::began || buttons_.empty()) return true;
    const double x = contentToLocal({e.x, e.y}).x;
    const double slot = width_ / static_cast<double>(buttons_.size());
    // Keeps negative positions away from the cast below; x = 170 with slots of 80 gives tab 2.
    if (x < 0 || x >= width_) return true;
    setSelected(static_cast<size_t>(x / slot), Notify::yes);
    return true;
}

}  // namespace eng
