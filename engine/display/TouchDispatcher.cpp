#include "engine/display/TouchDispatcher.h"

#include <cmath>

#include "engine/display/DisplayContext.h"
#include "engine/display/HitTest.h"

namespace eng {

namespace {
// An object still takes events only while it is in the tree and not hidden away.
bool reachable(const Node* n) {
    if (!n) return false;
    for (const Node* p = n; p; p = p->parent()) {
        if (!p->isShown() && !p->isHitTestable()) return false;
        if (!p->isInputEnabled()) return false;
    }
    return true;
}
}  // namespace

void TouchDispatcher::setFocus(Handle<Node> node, int touchId) {
    auto it = tracks_.find(touchId);
    if (it != tracks_.end()) it->second.focus = std::move(node);
}

Handle<Node> TouchDispatcher::focus(int touchId) const {
    auto it = tracks_.find(touchId);
    return it == tracks_.end() ? Handle<Node>() : it->second.focus;
}

bool TouchDispatcher::deliver(const Handle<Node>& to, TouchEvent e) {
    Node* n = to.get();
    if (!n || !n->touchListener()) return false;
    e.target = to;
    // Copy: the listener may replace itself or remove its object while it runs.
    TouchListener listener = n->touchListener();
    return listener(e);
}

void TouchDispatcher::dispatch(TouchPhase phase, Point content, int touchId) {
    if (phase == TouchPhase::began) tracks_[touchId] = Track{content, {}};
    auto it = tracks_.find(touchId);
    if (it == tracks_.end()) return;  // moves of a touch that never began here
    const Point start = it->second.start;
    TouchEvent e{phase, content.x, content.y, start.x, start.y, touchId, {}};

    // A tap goes to what lay under the finger as it lifted, as seen before the touch's own
    // listeners ran: a modal that the ending touch closes still takes the tap it was given.
    const bool tap =
        phase == TouchPhase::ended && std::hypot(content.x - start.x, content.y - start.y) <= kTapSlop;
    std::vector<Handle<Node>> tapTargets;
    if (tap) {
        ImageSource* images = root_.context() ? root_.context()->images : nullptr;
        for (const Handle<Node>& h : hitTest(root_, content, images))
            if (h.get() && h.get()->tapListener()) tapTargets.push_back(h);
    }

    const Handle<Node> focused = it->second.focus;
    if (focused && reachable(focused.get())) {
        deliver(focused, e);
    } else {
        ImageSource* images = root_.context() ? root_.context()->images : nullptr;
        for (const Handle<Node>& h : hitTest(root_, content, images)) {
            if (deliver(h, e)) break;
            // A listener that took the focus owns the touch from here.
            auto again = tracks_.find(touchId);
            if (again != tracks_.end() && again->second.focus) break;
        }
    }

    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) {
        tracks_.erase(touchId);
        if (tap) deliverTap(content, tapTargets);
    }
}

void TouchDispatcher::cancelAll() {
    std::map<int, Track> tracks;
    tracks.swap(tracks_);
    for (auto& [id, track] : tracks) {
        if (!reachable(track.focus.get())) continue;
        deliver(
            track.focus,
            TouchEvent{
                TouchPhase::cancelled, track.start.x, track.start.y, track.start.x, track.start.y, id, {}});
    }
}

void TouchDispatcher::deliverTap(Point content, const std::vector<Handle<Node>>& targets) {
    for (const Handle<Node>& h : targets) {
        Node* n = h.get();
        // Taken out of the tree by the touch itself (a closed alert): it swallows the tap.
        if (!n) break;
        const Node* top = n;
        while (top->parent()) top = top->parent();
        if (top != &root_ || !reachable(n)) break;
        if (!n->tapListener()) continue;
        TapListener listener = n->tapListener();
        if (listener(TapEvent{content.x, content.y, h})) break;
    }
}

}  // namespace eng
