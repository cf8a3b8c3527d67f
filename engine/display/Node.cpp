/*
 * Keeps a display object's transform, liveness record, version number and links to its tree.
 * Position, anchor, scale and rotation setters end in moved(); alpha, visibility and mask setters
 * end in changed(). Both climb the parent links to renew version numbers, then mark the context.
 * The context itself travels the other way, from attach() down through the children, and images
 * are prepared as it arrives.
 */
#include "engine/display/Node.h"

#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"

#include <vector>

namespace eng {

namespace {
// Content versions of every tree come from this one count, so they are unique for the run. The
// display tree lives on the event thread only.
uint64_t lastVersion = 0;
}  // namespace

Node::Node(Kind kind)
    : kind_(kind),
      life_(std::make_shared<detail::Liveness>(detail::Liveness{this})),
      contentVersion_(++lastVersion) {}

Node::~Node() {
    // Handles share this record and can outlive the node, so its pointer must be cleared before
    // the memory goes.
    life_->node = nullptr;
}

bool Node::takesInput() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isInputEnabled()) return false;
    }
    return true;
}

void Node::changed() {
    // One number is drawn per call and stamped on the whole chain up to the root. There is no
    // comparison of values: setting the same value again still renews it.
    const uint64_t v = ++lastVersion;
    for (Node* n = this; n; n = n->parent_) n->contentVersion_ = v;
    if (context_) context_->markChanged();
}

void Node::moved() {
    const uint64_t v = ++lastVersion;
    for (Node* n = parent_; n; n = n->parent_) n->contentVersion_ = v;
    if (context_) context_->markChanged();
}

void Node::setX(double v) {
    x_ = v;
    moved();
}
void Node::setY(double v) {
    y_ = v;
    moved();
}
void Node::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
    moved();
}

void Node::setAnchor(double offsetX, double offsetY) {
    // Must be computed while the old anchor is still in place. With x 100, xScale 2, no rotation
    // and anchor 0, an offset of -10 gives a new x of 80, and the drawing stays put.
    const Point p = localToParent().apply({offsetX, offsetY});
    anchorX_ = offsetX;
    anchorY_ = offsetY;
    x_ = p.x;
    y_ = p.y;
    moved();
}

void Node::setAnchorFraction(double fx, double fy) {
    const Bounds b = localBounds();
    setAnchor(b.x + fx * b.width, b.y + fy * b.height);
}

void Node::setXScale(double v) {
    xScale_ = v;
    moved();
}
void Node::setYScale(double v) {
    yScale_ = v;
    moved();
}
void Node::setScale(double sx, double sy) {
    xScale_ = sx;
    yScale_ = sy;
    moved();
}
void Node::setRotation(double degrees) {
    rotation_ = degrees;
    moved();
}
void Node::setAlpha(double v) {
    alpha_ = std::clamp(v, 0.0, 1.0);
    changed();
}
void Node::setVisible(bool v) {
    isVisible_ = v;
    changed();
}
void Node::setMask(MaskRef mask) {
    mask_ = std::move(mask);
    prepareImages();
    changed();
}
void Node::setMaskX(double v) {
    maskX_ = v;
    changed();
}
void Node::setMaskY(double v) {
    maskY_ = v;
    changed();
}
void Node::setMaskRotation(double degrees) {
    maskRotation_ = degrees;
    changed();
}

Affine Node::localToParent() const {
    // Most objects are not turned: no sine and cosine for them, in every frame, for every object.
    const Affine turn = rotation_ == 0 ? Affine{} : Affine::rotate(rotation_);
    // Applies right to left: anchor to origin, scale, turn, then place. With x 100, anchorX 10,
    // xScale 2 and no rotation, local 10 lands at 100 and local 15 at 110.
    return Affine::translate(x_, y_) * turn * Affine::scale(xScale_, yScale_) *
           Affine::translate(-anchorX_, -anchorY_);
}

Affine Node::localToContent() const {
    Affine m = localToParent();
    // Each group's matrix goes on the left, so the object's own transform applies first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->localToParent() * m;
    return m;
}

Point Node::contentToLocal(Point contentPoint) const {
    const Affine m = localToContent();
    // A zero scale here or in a group above leaves nothing to invert. NaN compares false with
    // every number, so such a point fails ordinary range checks.
    if (!m.invertible()) return {NAN, NAN};
    return m.inverted().apply(contentPoint);
}

Bounds Node::contentBounds() const {
    return mapBounds(localToContent(), localBounds());
}

void Node::removeSelf() {
    if (!parent_) return;
    Group* parent = parent_;
    // From here `self` owns this object and keeps it alive for the loop and the context_ reads
    // below.
    std::unique_ptr<Node> self = parent->detach(*this);
    // Every handle into the removed subtree goes null now, not only the handle to its top; the
    // memory itself waits until the current event is over, so a listener may remove its own object.
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->life_->node = nullptr;
        if (n->kind_ == Kind::group) {
            auto* g = static_cast<Group*>(n);
            for (size_t i = 0; i < g->numChildren(); ++i) stack.push_back(&g->child(i));
        }
    }
    // With no context to bury it, the subtree is freed when `self` goes out of scope, so a caller
    // must not use the object afterwards.
    if (context_) {
        context_->markChanged();
        context_->bury(std::move(self));
    }
}

void Node::toFront() {
    if (parent_) parent_->adopt(*this, parent_->numChildren());
}

void Node::toBack() {
    if (parent_) parent_->adopt(*this, 0);
}

void Node::attach(Group* parent, DisplayContext* context) {
    parent_ = parent;
    setContextDeep(context);
}

void Node::prepareImages() const {
    if (!context_ || !context_->images) return;
    if (mask_) context_->images->prepare(mask_->path(), true);
    // The kind tag alone justifies this cast: only an Image may be constructed with Kind::image.
    // The Group casts rest on the same rule.
    if (kind_ == Kind::image) context_->images->prepareImage(static_cast<const Image&>(*this));
}

void Node::setContextDeep(DisplayContext* context) {
    context_ = context;
    // Needs context_ set first. A mask given before the object had a context was skipped by
    // setMask(), and is prepared here.
    prepareImages();
    if (kind_ == Kind::group) {
        auto* g = static_cast<Group*>(this);
        for (size_t i = 0; i < g->numChildren(); ++i) g->child(i).setContextDeep(context);
    }
}

}  // namespace eng
