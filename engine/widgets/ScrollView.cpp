/*
 * Scrolls a content group vertically by moving its y, under the finger or through one animator
 * transition at a time. A touch enters through onTouch, or through takeDrag when a control gives
 * it up, and both run beginDrag and dragTo. endDrag then springs back from beyond a limit, carries
 * a flick on, or leaves the content at rest. Offsets exclude the top padding, which is added only
 * when the content is placed.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Mask.h"

namespace eng {

namespace {
// Past a limit the content follows the finger at half speed.
constexpr double kRubberBand = 0.5;
// A release slower than this (points per millisecond) stops where it is.
constexpr double kMinFlick = 0.05;
// How far a flick carries, in milliseconds of its release speed.
constexpr double kFlickCarryMs = 250;
// Compared with the time since the last move; a pause of exactly this length still lets a flick
// carry.
constexpr int64_t kRestMs = 100;
}  // namespace

ScrollView::ScrollView(const WidgetEnv& env, ScrollViewOptions options)
    : env_(env), options_(std::move(options)) {
    setPosition(options_.left, options_.top);
    hitArea_ = &add<Rect>(options_.width, options_.height, options_.background);
    // The view's origin is its top-left corner while a Rect is centred on its position, hence the
    // half sizes.
    hitArea_->setPosition(options_.width / 2, options_.height / 2);
    hitArea_->setHitTestable(true);
    content_ = &add<Group>();
    content_->setY(options_.topPadding);
    if (!options_.maskFile.empty()) {
        setMask(makeMask(options_.maskFile));
        setMaskX(options_.width / 2);
        setMaskY(options_.height / 2);
    } else {
        // Rows out of the view are neither drawn nor shown in the letterbox bands; a mask bounds
        // them itself.
        setClipRect(Bounds{0, 0, options_.width, options_.height});
    }
    setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

ScrollView::~ScrollView() {
    // The transition's completion captures this view, so it must not outlast it.
    stopRunning();
}

double ScrollView::contentY() const {
    return content_->y() - options_.topPadding;
}

// A page of 1000 in a view of 480 without padding gives -520. Content shorter than the view gives
// 0, which leaves a single resting offset.
double ScrollView::minContentY() const {
    const Bounds b = content_->localBounds();
    const double contentBottom = b.empty() ? 0 : b.y + b.height;
    const double extent = std::max(options_.scrollHeight, contentBottom);
    const double total = options_.topPadding + extent + options_.bottomPadding;
    return std::min(0.0, options_.height - total);
}

void ScrollView::setOffset(double offset) {
    content_->setY(options_.topPadding + offset);
}

void ScrollView::stopRunning() {
    if (running_) env_.animator.cancel(*running_);
    running_.reset();
}

void ScrollView::runTo(double target, int64_t ms, Easing easing, std::function<void()> onComplete) {
    stopRunning();
    // Announced before the motion starts, so a subclass can prepare the whole stretch up to the
    // target.
    willShowOffsets(contentY(), target);
    TransitionSpec motion;
    motion.time = std::max<int64_t>(ms, 0);
    motion.easing = easing;
    motion.y = options_.topPadding + target;
    motion.onComplete = [this, onComplete = std::move(onComplete)](Handle<Node>) {
        // Cleared before the callback, which may start another scroll; clearing afterwards would
        // lose the new transition's id.
        running_.reset();
        if (onComplete) onComplete();
    };
    running_ = env_.animator.transitionTo(*content_, std::move(motion));
}

void ScrollView::scrollToPosition(double y, int64_t timeMs, std::function<void()> onComplete) {
    runTo(std::clamp(y, minContentY(), 0.0), timeMs, Easing::outQuad, std::move(onComplete));
}

void ScrollView::tell(ScrollEvent::Phase phase, const TouchEvent& e, bool limit, ScrollEvent::Direction d) {
    if (!options_.listener) return;
    // Copy: the listener may replace itself or remove this view.
    auto listener = options_.listener;
    listener(ScrollEvent{phase, limit, d, e.x, e.y});
}

bool ScrollView::takeDrag(const TouchEvent& e) {
    if (locked_) return false;
    env_.touches.setFocus(handle(), e.id);
    // The drag counts from where the finger first landed, so the distance covered before the
    // handover is applied at once by dragTo.
    beginDrag(e);
    dragTo(e);
    return true;
}

void ScrollView::beginDrag(const TouchEvent& e) {
    // Stopped before the offset is read, so the finger catches moving content where it is.
    stopRunning();
    dragging_ = true;
    limitTold_ = false;
    dragStartOffset_ = contentY();
    dragStartY_ = e.yStart;
    lastY_ = prevY_ = e.yStart;
    lastT_ = prevT_ = env_.clock.millis();
    tell(ScrollEvent::Phase::began, e);
}

void ScrollView::dragTo(const TouchEvent& e) {
    const double minY = minContentY();
    // Computed from the start of the drag, not from the last offset, so the damping does not build
    // up from move to move. From offset 0 a pull of 40 shows 20; with a limit of -520, a raw -560
    // shows -540.
    double offset = dragStartOffset_ + (e.y - dragStartY_);
    ScrollEvent::Direction limit = ScrollEvent::Direction::none;
    if (offset > 0) {
        offset *= kRubberBand;
        limit = ScrollEvent::Direction::down;
    } else if (offset < minY) {
        offset = minY + (offset - minY) * kRubberBand;
        limit = ScrollEvent::Direction::up;
    }
    willShowOffsets(offset, offset);
    setOffset(offset);
    prevY_ = lastY_;
    prevT_ = lastT_;
    lastY_ = e.y;
    lastT_ = env_.clock.millis();
    tell(ScrollEvent::Phase::moved, e);
    if (limit != ScrollEvent::Direction::none && !limitTold_) {
        limitTold_ = true;
        tell(ScrollEvent::Phase::moved, e, true, limit);
    }
}

void ScrollView::endDrag(const TouchEvent& e) {
    dragging_ = false;
    env_.touches.setFocus({}, e.id);
    const double minY = minContentY();
    const double offset = contentY();
    if (offset > 0 || offset < minY) {
        runTo(std::clamp(offset, minY, 0.0), kBounceBackMs, Easing::outQuad, {});
    } else {
        // At least 1, as both samples may fall in the same millisecond. A last move of 10 points
        // in 20 ms gives 0.5 points per millisecond and carries 125 points, cut off at the limits.
        const int64_t dt = std::max<int64_t>(lastT_ - prevT_, 1);
        // A finger that rested before lifting carries nothing.
        const bool rested = env_.clock.millis() - lastT_ > kRestMs;
        const double velocity = rested ? 0 : (lastY_ - prevY_) / static_cast<double>(dt);
        if (std::abs(velocity) >= kMinFlick) {
            runTo(std::clamp(offset + velocity * kFlickCarryMs, minY, 0.0), kMomentumMs, Easing::outQuad, {});
        }
    }
    // Told after any motion has started, so a scroll begun by the listener replaces it.
    tell(ScrollEvent::Phase::ended, e);
}

bool ScrollView::onTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::began:
            if (locked_) return false;
            env_.touches.setFocus(handle(), e.id);
            beginDrag(e);
            return true;
        case TouchPhase::moved:
            // Only dragging_ is checked here: locking the view in mid-drag lets that drag finish.
            if (!dragging_) return false;
            dragTo(e);
            return true;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (!dragging_) return false;
            endDrag(e);
            return true;
    }
    return false;
}

}  // namespace eng
