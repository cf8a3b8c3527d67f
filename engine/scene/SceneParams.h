#pragma once
#include <any>
#include <type_traits>
#include <utility>

namespace eng {

// What a scene change carries to its destination: one value of the destination's own parameter
// type (a small struct the scene declares), or nothing. Scenes are reached through a
// SceneRoute<P>, so a sender that passes another type does not compile.
class SceneParams {
  public:
    SceneParams() = default;
    template <class P>
    static SceneParams of(P value) {
        SceneParams s;
        s.value_ = std::move(value);
        return s;
    }
    // The parameters if they are a P, else null (none passed, or another type).
    template <class P>
    const P* get() const {
        return std::any_cast<P>(&value_);
    }
    bool empty() const { return !value_.has_value(); }

  private:
    std::any value_;
};

// A scene's registered name together with the type of the parameters it takes. Each scene that
// takes parameters declares one beside its class; the app goes there through it.
template <class P>
struct SceneRoute {
    using Params = P;
    const char* name;
};

}  // namespace eng
