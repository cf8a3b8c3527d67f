/*
 * Reads and writes the settings box through typed accessors that replace missing or mistyped
 * values with defaults. The getters without a default argument look one up in staticDefault and
 * pass it to their two-argument overloads, while list reads go through entry. Writes change the
 * box only; the caller must call save afterwards.
 */
#include "app/core/Settings.h"

#include "app/core/DateRecord.h"
#include "app/core/SettingsDefaults.h"
#include "engine/native/KeyValueBox.h"

namespace fg {
namespace {

// Defaults that need no clock; the date defaults are never read through these getters.
const nlohmann::json& staticDefault(std::string_view key) {
    // Both statics live until the program ends, so the returned reference stays valid. The table
    // is built once, on first use, and a key outside it yields the null value, which each getter
    // turns into false, 0 or an empty text.
    static const nlohmann::json none;
    static const auto table = [] {
        nlohmann::json t = nlohmann::json::object();
        for (auto k : kDefaultedSettings) t[std::string(k)] = settingDefault(k, 0);
        return t;
    }();
    auto it = table.find(std::string(key));
    return it == table.end() ? none : *it;
}

}  // namespace

bool Settings::flag(std::string_view key) const {
    const auto& d = staticDefault(key);
    return flag(key, d.is_boolean() && d.get<bool>());
}

double Settings::number(std::string_view key) const {
    const auto& d = staticDefault(key);
    return number(key, d.is_number() ? d.get<double>() : 0);
}

std::string Settings::text(std::string_view key) const {
    const auto& d = staticDefault(key);
    return text(key, d.is_string() ? d.get<std::string>() : std::string());
}

bool Settings::flag(std::string_view key, bool def) const {
    return box_->getBool(key, def);
}
double Settings::number(std::string_view key, double def) const {
    return box_->getNumber(key, def);
}
std::string Settings::text(std::string_view key, const std::string& def) const {
    return box_->getString(key, def);
}

// Returns a pointer into the box's own JSON, so use it before the list changes. Null covers a
// missing key, a value that is not a list and an index outside 1 to size.
const nlohmann::json* Settings::entry(std::string_view key, int index) const {
    const auto* list = box_->find(key);
    if (!list || !list->is_array() || index < 1 || static_cast<size_t>(index) > list->size()) return nullptr;
    return &(*list)[static_cast<size_t>(index - 1)];
}

double Settings::numberAt(std::string_view key, int index) const {
    const auto* e = entry(key, index);
    if (e && e->is_number()) return e->get<double>();
    // The first default stands for every index, which fits because the non-empty default lists of
    // numbers and flags repeat a single value.
    const auto& d = staticDefault(key);
    return d.is_array() && !d.empty() && d[0].is_number() ? d[0].get<double>() : 0;
}

bool Settings::flagAt(std::string_view key, int index) const {
    const auto* e = entry(key, index);
    if (e && e->is_boolean()) return e->get<bool>();
    const auto& d = staticDefault(key);
    return d.is_array() && !d.empty() && d[0].is_boolean() && d[0].get<bool>();
}

// Has no default to fall back on: the static table is built with time 0, so its dates would be
// meaningless.
std::optional<LocalDate> Settings::date(std::string_view key) const {
    const auto* v = box_->find(key);
    return v ? dateOfRecord(*v) : std::nullopt;
}

std::optional<LocalDate> Settings::dateAt(std::string_view key, int index) const {
    const auto* e = entry(key, index);
    return e ? dateOfRecord(*e) : std::nullopt;
}

void Settings::setAt(std::string_view key, int index, nlohmann::json value, int64_t nowEpoch) {
    if (index < 1) return;
    auto& list = box_->at(key);
    // A value of another type is discarded and the list starts afresh.
    if (!list.is_array()) list = nlohmann::json::array();
    nlohmann::json filler = settingDefault(key, nowEpoch);
    // Grows only as far as index. For an absent "badges", index 3 gives [0, 0, value]; index 7
    // gives five zeros, a null and the value.
    while (list.size() < static_cast<size_t>(index)) {
        size_t i = list.size();
        list.push_back(filler.is_array() && i < filler.size() ? filler[i] : nlohmann::json());
    }
    list[static_cast<size_t>(index - 1)] = std::move(value);
}

void Settings::set(std::string_view key, nlohmann::json value) {
    box_->set(key, std::move(value));
}
bool Settings::save() const {
    return box_->save();
}

}  // namespace fg
