#pragma once
#include <string>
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
// The objects drawDayRow adds for a row.
inline constexpr size_t kObjectsPerListingRow = 4;

// A row of the listing: the entry, its meal table and the height it is drawn at.
struct ListingRow {
    std::string table;
    DiaryEntry entry;
    double y = 0;
};

// Draws the heading of the meal table `table` into `group` from the row cursor `cursor`, and lays
// out its entries of one day (`rows`, in the order they were stored) below it into `laidOut`
// without drawing them; the cursor advances 2 units for the heading, 1.5 per row.
void drawDayHeading(App& app, eng::Group& group, std::string_view table, const std::vector<DiaryEntry>& rows,
                    double& cursor, std::vector<ListingRow>& laidOut);

// Draws one laid-out row into `group`, its objects from stacking index `index` on. The row carries
// a delete button, shown only when `deleteMode` is on, that removes that one row from the diary and
// then hides itself; the row stays drawn until the next redraw.
void drawDayRow(App& app, eng::Group& group, size_t index, const ListingRow& row, bool deleteMode);

}  // namespace fg
