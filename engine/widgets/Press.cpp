#include "engine/widgets/Press.h"

#include <cmath>
#include <memory>

namespace eng {

void attachPress(Node& target, const WidgetEnv& env, PressCallbacks cb) {
    // The node itself: its listener only runs while it exists (a handle taken here would be empty
    // when a widget attaches the behaviour in its own constructor).
    Node* node = &target;
    // Shared: the dispatcher may call a copy of the listener.
    auto pressed = std::make_shared<bool>(false);
    target.setTouchListener([env, node, cb = std::move(cb), pressed](const TouchEvent& e) {
        if (cb.enabled && !cb.enabled()) return false;
        auto show = [&](bool on) {
            *pressed = on;
            if (cb.show) cb.show(on);
        };
        switch (e.phase) {
            case TouchPhase::began:
                env.touches.setFocus(node->handle(), e.id);
                show(true);
                if (cb.onPress) cb.onPress();
                return true;
            case TouchPhase::moved:
                if (std::hypot(e.x - e.xStart, e.y - e.yStart) > kDragSlop && passDragToScroller(*node, e)) {
                    show(false);
                    return true;
                }
                if (env.touches.focus(e.id).get() == node) show(cb.inside(e.x, e.y));
                return true;
            case TouchPhase::ended:
            case TouchPhase::cancelled: {
                const bool released = e.phase == TouchPhase::ended && *pressed && cb.inside(e.x, e.y);
                show(false);
                env.touches.setFocus({}, e.id);
                // A copy: the lift may remove the control, and this listener with it.
                if (auto lift = cb.onLift) lift(released);
                return true;
            }
        }
        return true;
    });
}

}  // namespace eng
