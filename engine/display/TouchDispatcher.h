#pragma once
#include <map>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/TouchEvent.h"

namespace eng {

// Delivers touches and taps to the objects of one tree. A touch goes to the objects under it
// front to back until a listener returns true; an object that takes the focus gets every later
// event of that touch, wherever the finger goes, until it ends or the focus is released.
class TouchDispatcher {
  public:
    // A touch that ends within this many points of where it began is also a tap.
    static constexpr double kTapSlop = 10;

    explicit TouchDispatcher(Group& root) : root_(root) {}

    // Gives one touch's remaining events to an object; an empty handle releases the focus.
    void setFocus(Handle<Node> node, int touchId = 0);
    Handle<Node> focus(int touchId = 0) const;

    void dispatch(TouchPhase phase, Point content, int touchId = 0);
    // Ends every touch under way (a scene change): a focused object that still takes input hears
    // `cancelled`; later events of those touches go nowhere.
    void cancelAll();

  private:
    struct Track {
        Point start;
        Handle<Node> focus;
    };
    bool deliver(const Handle<Node>& to, TouchEvent e);
    void deliverTap(Point content, const std::vector<Handle<Node>>& targets);

    Group& root_;  // non-owning: the engine owns the tree and this dispatcher together
    std::map<int, Track> tracks_;
};

}  // namespace eng
