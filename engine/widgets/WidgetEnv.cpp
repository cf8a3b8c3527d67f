/*
 * Looks through the ancestors of the touched node, starting at its parent; the nearest DragTaker
 * decides, and its refusal is final.
 */
#include "engine/widgets/WidgetEnv.h"

#include "engine/display/Group.h"

namespace eng {

bool passDragToScroller(Node& from, const TouchEvent& e) {
    for (Node* p = from.parent(); p; p = p->parent()) {
        if (auto* taker = dynamic_cast<DragTaker*>(p)) return taker->takeDrag(e);
    }
    return false;
}

}  // namespace eng
