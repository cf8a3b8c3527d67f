#include "engine/display/HitTest.h"

#include "engine/display/DisplayContext.h"
#include "engine/display/MaskGeometry.h"

namespace eng {

namespace {

// The threshold below which a mask pixel counts as black: a greyscale mask's edge pixels are
// anti-aliased, and a touch on a barely-visible fringe should not count.
constexpr double kMaskHitThreshold = 0.5;

bool collect(const Node& node, Point inParent, ImageSource* images, std::vector<Handle<Node>>& out) {
    if (!node.isShown() && !node.isHitTestable()) return false;
    if (!node.isInputEnabled()) return false;
    const Affine m = node.localToParent();
    if (!m.invertible()) return false;  // scaled to nothing: no area to touch
    const Point local = m.inverted().apply(inParent);
    if (node.isHitTestMasked() && !passesMask(node, local, images)) return false;

    if (node.kind() != Node::Kind::group) {
        if (!node.localBounds().contains(local)) return false;
        out.push_back(node.handle());
        return true;
    }
    const auto& group = static_cast<const Group&>(node);
    bool any = false;
    for (size_t i = group.numChildren(); i-- > 0;) any = collect(group.child(i), local, images, out) || any;
    if (any) out.push_back(node.handle());
    return any;
}

}  // namespace

bool passesMask(const Node& node, Point local, ImageSource* images) {
    if (!node.mask() || !images) return true;
    const Size size = images->naturalSize(node.mask()->path());
    if (size.width <= 0 || size.height <= 0) return false;  // an unreadable mask hides everything
    const Point q = localToMask(node, size).apply(local);
    if (q.x < 0 || q.y < 0 || q.x >= size.width || q.y >= size.height) return false;
    return images->greyAt(node.mask()->path(), q) >= kMaskHitThreshold;
}

std::vector<Handle<Node>> hitTest(const Node& root, Point content, ImageSource* images) {
    std::vector<Handle<Node>> out;
    // The root's own transform maps content points into its frame like any other node's.
    collect(root, content, images, out);
    return out;
}

}  // namespace eng
