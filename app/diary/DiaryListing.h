#pragma once
#include <string_view>
#include <vector>

#include "app/core/App.h"
#include "app/store/Records.h"
#include "engine/display/Group.h"

namespace fg {

// One unit of the listing's row cursor, in points.
inline constexpr double kListingRowUnit = 20;
// The longest name a row shows, in bytes (cut on a character boundary).
inline constexpr size_t kListingNameBytes = 32;

// Draws the heading of the meal table `table` and its entries of one day (`rows`, in the order
// they were stored) into `group` from the row cursor `cursor`, which it advances: 2 units for
// the heading, 1.5 per row. Each row carries a delete button, shown only when `deleteMode` is
// on, that removes that one row from the diary and then hides itself; the row stays drawn until
// the next redraw.
void drawDayListing(App& app, eng::Group& group, std::string_view table, const std::vector<DiaryEntry>& rows,
                    double& cursor, bool deleteMode);

}  // namespace fg
