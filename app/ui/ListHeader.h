#pragma once
#include <functional>
#include <string>

#include "app/core/App.h"
#include "engine/display/Group.h"

namespace fg {

// Where a meal list's "New" button stands, for the hints laid out around it.
inline constexpr double kListNewWidth = 100, kListNewHeight = 50;
inline constexpr double kListNewLeft = 320 - 110, kListNewTop = 90;

// The band above a recent list with its caption, behind the list.
void addListBar(eng::Group& view, const std::string& caption);
// The "New" button of a list screen: plays the navigation sound, then runs onNew.
void addListNewButton(App& app, eng::Group& view, std::function<void()> onNew);

}  // namespace fg
