#include "engine/display/DisplayContext.h"

#include "engine/display/Node.h"

namespace eng {

void DisplayContext::bury(std::unique_ptr<Node> node) {
    graveyard_.push_back(std::move(node));
}

void DisplayContext::collectGarbage() {
    // Freeing a node may not bury more (its children die with it), but be safe against re-entry.
    std::vector<std::unique_ptr<Node>> dead;
    dead.swap(graveyard_);
}

DisplayContext::~DisplayContext() {
    collectGarbage();
}

}  // namespace eng
