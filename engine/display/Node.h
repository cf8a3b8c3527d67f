#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/Geometry.h"
#include "engine/display/Handle.h"
#include "engine/display/Mask.h"
#include "engine/display/TouchEvent.h"

namespace eng {

class Group;
class DisplayContext;

// The base of every display object: where it sits in its group, how it is transformed, whether
// it shows, its mask and its listeners. Drawing lives in the renderer, layout in the subclasses.
//
// Frames: an object's local origin is its centre (a group's is the origin its children are laid
// out from; a line's is its first point). The anchor is the reference point as an offset from that
// centre: x and y place the anchor in the parent's frame, and rotation (degrees, clockwise) and
// scale turn and stretch around it.
class Node {
  public:
    enum class Kind { group, image, text, embossedText, rect, roundedRect, line };

    explicit Node(Kind kind);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Kind kind() const { return kind_; }
    Handle<Node> handle() const { return Handle<Node>(life_); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double anchorX() const { return anchorX_; }
    double anchorY() const { return anchorY_; }
    // Moves the reference point without moving the object: x and y change to name the new point.
    void setAnchor(double offsetX, double offsetY);
    // The same, given as a fraction of the bounds: (0, 0) top left, (0.5, 0.5) centre, (1, 1) bottom right.
    void setAnchorFraction(double fx, double fy);
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setXScale(double v);
    void setYScale(double v);
    void setScale(double sx, double sy);
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool isVisible() const { return isVisible_; }
    void setVisible(bool v);
    // Takes touches even while hidden (isVisible false or alpha 0).
    bool isHitTestable() const { return isHitTestable_; }
    void setHitTestable(bool v) { isHitTestable_ = v; }
    // Off: the object and everything in it take no touches, taps or typed text (a leaving scene).
    bool isInputEnabled() const { return isInputEnabled_; }
    void setInputEnabled(bool v) { isInputEnabled_ = v; }
    // Whether input may reach the object: it and every group above it have input enabled.
    bool takesInput() const;

    const MaskRef& mask() const { return mask_; }
    void setMask(MaskRef mask);
    double maskX() const { return maskX_; }
    double maskY() const { return maskY_; }
    double maskRotation() const { return maskRotation_; }
    void setMaskX(double v);
    void setMaskY(double v);
    void setMaskRotation(double degrees);
    // Whether touches are cut by the mask like the drawing is (the default), or reach the whole object.
    bool isHitTestMasked() const { return isHitTestMasked_; }
    void setHitTestMasked(bool v) { isHitTestMasked_ = v; }

    // Drawn at all: visible with some alpha. Alpha 0.01 still counts as shown.
    bool isShown() const { return isVisible_ && alpha_ > 0; }

    // Maps the object's local frame to its parent's frame.
    Affine localToParent() const;
    // Maps the object's local frame to the root's (content coordinates when the root is the stage).
    Affine localToContent() const;
    Point contentToLocal(Point contentPoint) const;
    // Bounds of the object's own drawing in its local frame (centred on the origin for sized objects).
    virtual Bounds localBounds() const = 0;
    double width() const { return localBounds().width; }
    double height() const { return localBounds().height; }
    // Axis-aligned bounds in content coordinates.
    Bounds contentBounds() const;

    Group* parent() const { return parent_; }  // non-owning
    // Takes the object out of its group; handles to it are null from now on. Harmless when repeated.
    void removeSelf();
    void toFront();
    void toBack();

    void setTouchListener(TouchListener l) { touchListener_ = std::move(l); }
    void setTapListener(TapListener l) { tapListener_ = std::move(l); }
    const TouchListener& touchListener() const { return touchListener_; }
    const TapListener& tapListener() const { return tapListener_; }

    DisplayContext* context() const { return context_; }  // non-owning

    // A number that grows whenever what this object draws in its own frame may have changed: its
    // own look, its children, anything below them, or where they lie. Moving, scaling or turning
    // the object itself changes its parent's number, not its own. No two objects of a run ever
    // share a number, so a cache of a subtree checked against it never mistakes a new object at
    // a freed one's address for the old one.
    uint64_t contentVersion() const { return contentVersion_; }

  protected:
    // Something the object draws changed: its own number and its groups' grow.
    void changed();
    // Where the object lies in its parent changed: only its groups' numbers grow.
    void moved();

  private:
    friend class Group;
    void attach(Group* parent, DisplayContext* context);
    void setContextDeep(DisplayContext* context);
    void prepareImages() const;

    Kind kind_;
    std::shared_ptr<detail::Liveness> life_;
    Group* parent_ = nullptr;            // non-owning: the group owns this node
    DisplayContext* context_ = nullptr;  // non-owning: outlives every node of its tree
    double x_ = 0, y_ = 0, anchorX_ = 0, anchorY_ = 0;
    double xScale_ = 1, yScale_ = 1, rotation_ = 0, alpha_ = 1;
    bool isVisible_ = true, isHitTestable_ = false, isHitTestMasked_ = true, isInputEnabled_ = true;
    MaskRef mask_;
    double maskX_ = 0, maskY_ = 0, maskRotation_ = 0;
    uint64_t contentVersion_;
    TouchListener touchListener_;
    TapListener tapListener_;
};

// A handle typed as the object's own class: handleOf(text) is a Handle<Text>.
template <class T>
Handle<T> handleOf(const T& node) {
    static_assert(std::is_base_of_v<Node, T>);
    return Handle<T>(node.handle().life());
}

}  // namespace eng
