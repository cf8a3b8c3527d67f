#pragma once
#include <memory>

namespace eng {

class Node;

namespace detail {
// Shared between a node and every handle to it; the node clears it when it leaves the tree.
struct Liveness {
    Node* node;  // non-owning; null once the node is removed
};
}  // namespace detail

// A weak reference to a display object. Everything except the object's group holds one of these
// (transitions, timers, listeners, scene fields, touch focus); get() is null once the object has
// been removed, so a holder finds it gone instead of dangling.
template <class T>
class Handle {
  public:
    Handle() = default;
    explicit Handle(std::shared_ptr<detail::Liveness> life) : life_(std::move(life)) {}
    template <class U>
    Handle(const Handle<U>& o) : life_(o.life()) {  // NOLINT: upcasts are implicit like pointers
        static_assert(std::is_base_of_v<T, U>);
    }

    T* get() const { return life_ && life_->node ? static_cast<T*>(life_->node) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { life_.reset(); }
    const std::shared_ptr<detail::Liveness>& life() const { return life_; }
    bool operator==(const Handle& o) const { return get() == o.get(); }

  private:
    std::shared_ptr<detail::Liveness> life_;
};

}  // namespace eng
