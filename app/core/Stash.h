#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"

namespace fg {

// The timers or transitions that scenes have started and not yet cancelled. cancelAll cancels
// every one, appended or kept under a name, and starts a new empty stash; cancelling one that
// has already finished does nothing.
template <class Id>
class Stash {
  public:
    void add(Id id) { ids_.push_back(id); }
    void set(const std::string& name, Id id) { named_[name] = id; }
    void cancelAll(eng::Animator& animator) {
        std::vector<Id> ids;
        ids.swap(ids_);
        std::map<std::string, Id> named;
        named.swap(named_);
        for (Id id : ids) animator.cancel(id);
        for (auto& [name, id] : named) animator.cancel(id);
    }
    size_t size() const { return ids_.size() + named_.size(); }

  private:
    std::vector<Id> ids_;
    std::map<std::string, Id> named_;
};

}  // namespace fg
