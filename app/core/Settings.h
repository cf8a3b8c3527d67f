#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/core/LocalDate.h"

namespace eng {
class KeyValueBox;
}

namespace fg {

// Typed reads of the settings box. A key that is absent or holds another type reads as its
// default, so a box that lacks a key never breaks a screen. Lists are indexed from 1 as the
// app counts periods and badge groups.
class Settings {
  public:
    // `box` is not owned and must outlive this view.
    explicit Settings(eng::KeyValueBox& box) : box_(&box) {}

    // Keys with a default (see SettingsDefaults.h).
    bool flag(std::string_view key) const;
    double number(std::string_view key) const;
    std::string text(std::string_view key) const;
    // Keys without one (`tipsEnabled`, profile keys...): the caller's default.
    bool flag(std::string_view key, bool def) const;
    double number(std::string_view key, double def) const;
    std::string text(std::string_view key, const std::string& def) const;

    // Entry `index` (1-based) of a list key; the entry's default when missing or mistyped.
    double numberAt(std::string_view key, int index) const;
    bool flagAt(std::string_view key, int index) const;
    // A date record, or entry `index` of a list of them; nothing when missing or unreadable.
    std::optional<LocalDate> date(std::string_view key) const;
    std::optional<LocalDate> dateAt(std::string_view key, int index) const;

    // Writes entry `index` (1-based) of a list key, growing the list with the key's defaults
    // (or nulls) so the other entries keep their places.
    void setAt(std::string_view key, int index, nlohmann::json value, int64_t nowEpoch);

    void set(std::string_view key, nlohmann::json value);
    bool save() const;
    eng::KeyValueBox& box() const { return *box_; }

  private:
    const nlohmann::json* entry(std::string_view key, int index) const;
    eng::KeyValueBox* box_;  // not owned
};

}  // namespace fg
