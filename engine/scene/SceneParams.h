#pragma once
#include <any>
#include <map>
#include <string>

namespace eng {

// The table of parameters a scene change carries: each value keeps its own type, so a scene reads
// back exactly what was passed (a number, a text, a record) or finds it absent.
class SceneParams {
  public:
    template <class T>
    SceneParams& set(const std::string& key, T value) {
        values_[key] = std::move(value);
        return *this;
    }
    // The value under key if it is there and of type T, else null.
    template <class T>
    const T* get(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    bool empty() const { return values_.empty(); }

  private:
    std::map<std::string, std::any> values_;
};

}  // namespace eng
