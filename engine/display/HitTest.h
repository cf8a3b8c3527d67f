#pragma once
#include <vector>

#include "engine/display/Group.h"

namespace eng {

class ImageSource;

// Every object under a content point that can take it, front to back: inside a group its children
// come front first, then the group itself (a group is "under" a point when one of its children is).
// Objects that are not shown (isVisible false or alpha 0) take no touches unless made hit-testable;
// a hidden group hides its whole subtree, and so does a group with input disabled. A mask cuts hits
// where it hides the drawing (outside the mask or on black), unless the object says it takes
// touches over its whole area.
std::vector<Handle<Node>> hitTest(const Node& root, Point content, ImageSource* images);

// Whether a point given in an object's local frame passes that object's own mask.
bool passesMask(const Node& node, Point local, ImageSource* images);

}  // namespace eng
