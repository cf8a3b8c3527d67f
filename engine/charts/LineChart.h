#pragma once
#include "engine/charts/ChartLayout.h"
#include "engine/charts/ChartOptions.h"
#include "engine/charts/DataTable.h"
#include "engine/display/Group.h"

namespace eng::charts {

// Draws a line chart of `data` into a new group of `parent` and returns it. The group's origin
// is the canvas's top-left corner; the caller places the group. Everything lies in the group and
// nothing is clipped to the canvas: the horizontal axis line stands at the height of the value 0
// even when that is far outside the canvas. Back to front: the canvas, the horizontal axis
// (line, gridlines, labels, title), the vertical axis, then the series (2 wide, one colour).
// The module keeps no state between calls.
Group& newLineChart(Group& parent, const DataTable& data, const ChartOptions& options);

}  // namespace eng::charts
