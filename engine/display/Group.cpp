/*
 * Keeps a group's owned children in stacking order and moves them between groups. Ownership
 * travels as a unique_ptr: adopt takes it from the old parent through detach and hands it to
 * insertNode, and both call changed() once their vector is updated.
 */
#include "engine/display/Group.h"

#include <algorithm>

#include "engine/display/DisplayContext.h"

namespace eng {

Group::Group(DisplayContext* context) : Node(Kind::group) {
    attach(nullptr, context);
}

Group::~Group() = default;

void Group::insertNode(size_t index, std::unique_ptr<Node> node) {
    index = std::min(index, children_.size());
    node->attach(this, context());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(node));
    changed();
}

std::unique_ptr<Node> Group::detach(Node& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    changed();
    return owned;
}

void Group::adopt(Node& child, size_t index) {
    // A group may not become its own descendant.
    for (const Node* p = this; p; p = p->parent()) {
        if (p == &child) return;
    }
    Group* from = child.parent();
    if (!from) return;
    std::unique_ptr<Node> owned = from->detach(child);
    if (!owned) return;
    // The index counts places after the detach: with A, B, C here, adopting A at 1 gives B, A, C.
    insertNode(index, std::move(owned));
}

void Group::setClipRect(std::optional<Bounds> r) {
    clipRect_ = r;
    changed();
}

size_t Group::indexOf(const Node& child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) return i;
    }
    return children_.size();
}

void Group::clear() {
    while (!children_.empty()) children_.back()->removeSelf();
}

Bounds Group::localBounds() const {
    Bounds all;
    for (const auto& c : children_) {
        // Each child's bounds are mapped into this group's frame first; clipRect_ does not shrink
        // the result.
        all = all.united(mapBounds(c->localToParent(), c->localBounds()));
    }
    return all;
}

}  // namespace eng
