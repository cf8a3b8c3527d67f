#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Node.h"

namespace eng {

// Holds and owns its children, back to front. add<T>(...) builds, attaches and returns the child,
// so an object never exists outside a group.
class Group : public Node {
  public:
    Group() : Node(Kind::group) {}
    // A root group: the top of a tree, sharing the given context with everything below it.
    explicit Group(DisplayContext* context);
    ~Group() override;

    template <class T, class... Args>
    T& add(Args&&... args) {
        return insertAt<T>(children_.size(), std::forward<Args>(args)...);
    }
    // Builds a child at a stacking index (0 is the back); an index past the end puts it in front.
    template <class T, class... Args>
    T& insertAt(size_t index, Args&&... args) {
        return insertSetUp<T>(
            index, [](T&) {}, std::forward<Args>(args)...);
    }
    // Builds a child in front, set up by `setUp` before it joins: what it prepares as it joins
    // (an image's picture for where it lies) is for its place as set up, not as built.
    template <class T, class SetUp, class... Args>
    T& addSetUp(SetUp&& setUp, Args&&... args) {
        return insertSetUp<T>(children_.size(), std::forward<SetUp>(setUp), std::forward<Args>(args)...);
    }
    // Moves an object from wherever it is to this group at an index (0 is the back).
    void adopt(Node& child, size_t index);
    void adopt(Node& child) { adopt(child, children_.size()); }

    size_t numChildren() const { return children_.size(); }
    Node& child(size_t i) const { return *children_.at(i); }
    // Stacking index of a child, or numChildren() when it is not a child.
    size_t indexOf(const Node& child) const;
    // Removes every child; handles to them go null.
    void clear();

    Bounds localBounds() const override;

    // Shows only what lies inside this rectangle of the group's frame, and inside the content
    // area: a scroll view's rows never show beyond its view nor in the letterbox bands. Touches
    // are not cut by it.
    const std::optional<Bounds>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Bounds> r);

  private:
    template <class T, class SetUp, class... Args>
    T& insertSetUp(size_t index, SetUp&& setUp, Args&&... args) {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *node;
        setUp(ref);
        insertNode(index, std::move(node));
        return ref;
    }
    friend class Node;
    void insertNode(size_t index, std::unique_ptr<Node> node);
    std::unique_ptr<Node> detach(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
    std::optional<Bounds> clipRect_;
};

}  // namespace eng
