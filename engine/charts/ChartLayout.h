#pragma once
#include <string>
#include <vector>

#include "engine/charts/ChartOptions.h"
#include "engine/charts/DataTable.h"
#include "engine/display/Geometry.h"

namespace eng::charts {

// The arithmetic of a line chart, without drawing: ranges, scales, where every line, label and
// title goes. Positions are in the canvas's frame (origin at its top-left corner, y down).

struct Ranges {
    double hMin = 0, hMax = 0, vMin = 0, vMax = 0;
};

// When any of the four min and max options is missing all four are computed (categorical x:
// 1 to n; numeric x: floor of the smallest to ceiling of the largest; y: floor of the smallest
// to ceiling of the largest series value), then each given option replaces its value. A range
// that would be empty (one row, no rows, a series of one whole number) is widened by one unit on
// each side, so nothing divides by zero: a flat 70 is drawn on 69 to 71.
Ranges chartRanges(const DataTable& data, const ChartOptions& options);

inline constexpr double kFlatRangeMargin = 1;

// A label: its text, where its reference point lies, and which point of the label that is
// (0, 0 the top-left corner, 1, 0 the top-right, 0.5, 0.5 the centre).
struct LabelPlace {
    std::string text;
    Point at;
    double anchorX = 0.5, anchorY = 0;
    double rotation = 0;  // degrees, clockwise; slanted labels turn counter-clockwise (negative)
};

struct Segment {
    Point from, to;
};

struct AxisLayout {
    bool shown = false;
    Segment axisLine;
    std::vector<Segment> gridlines;
    std::vector<LabelPlace> labels;
    double labelSize = kDefaultLabelSize;
    double titleSize = 0;
    double titleOffset = 0;
    double outsideGap = 0;  // vertical axis: the gap left of the axis; horizontal: the gap below
    double insideGap = 0;
};

struct ChartLayout {
    double width = 0, height = 0;
    Ranges ranges;
    double zeroY = 0;
    AxisLayout h, v;
    // One polyline per series, through its rows' points in row order. A single row is one
    // point at the canvas's horizontal centre.
    std::vector<std::vector<Point>> series;
};

ChartLayout layoutChart(const DataTable& data, const ChartOptions& options);

// Where the horizontal title's centre lies below the canvas's top edge, given the widest
// horizontal label (only slanted labels need it).
double hTitleCentreY(const ChartLayout& layout, const ChartOptions& options, double widestLabelWidth);
// Where the vertical title's centre lies left of the axis (a negative x), given the widest
// vertical label and the title's line height: the title offset is its distance from the labels,
// so its near side (half its line height from its centre, once turned) keeps that distance.
double vTitleCentreX(const ChartLayout& layout, const ChartOptions& options, double widestLabelWidth,
                     double titleLineHeight);

// At most 14 significant digits, no trailing zeros or point: 2, 2.5, 71.5.
std::string shortestNumber(double value);
// `format` holds one conversion %[flags][width][.precision]f, e, g or d with literal text
// around it ("%.1f kg"); the number is written in the C locale. Anything else (no conversion,
// two of them, another kind) writes the shortest form instead, so a format can never read
// what was not passed.
std::string formatWith(const std::string& format, double value);
// Rounded to two decimals, as the labels are.
double roundTwoDecimals(double value);

}  // namespace eng::charts
