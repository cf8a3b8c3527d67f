#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/display/TouchDispatcher.h"

namespace eng {

// What a widget needs of the engine: time for momentum, the animator for its moves, and the
// touch dispatcher so that it can take a touch's focus. All outlive every widget, so widgets keep
// a copy of this (never a reference to whoever made it, which may go first).
struct WidgetEnv {
    const Clock& clock;
    Animator& animator;
    TouchDispatcher& touches;
};

// Something that can take over a touch that began on one of its children, such as a scroll view
// when a button inside it starts to be dragged.
class DragTaker {
  public:
    virtual ~DragTaker() = default;
    // Takes the rest of the touch as a drag that began at e.xStart, e.yStart. False when it won't.
    virtual bool takeDrag(const TouchEvent& e) = 0;
};

// Hands a touch from `from` to the nearest enclosing DragTaker, if any.
bool passDragToScroller(Node& from, const TouchEvent& e);

// How far a finger may move before a press becomes a drag.
inline constexpr double kDragSlop = 10;

}  // namespace eng
