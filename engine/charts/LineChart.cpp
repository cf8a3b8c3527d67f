/*
 * Draws the layout computed by layoutChart as display objects in one new group. The order of the
 * add calls is the order from back to front, so moving a block changes what covers what. Each axis
 * is drawn before its title, because the title's place depends on the widest label, which is known
 * only once the labels exist and have been measured.
 */
#include "engine/charts/LineChart.h"

#include <algorithm>

#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"

namespace eng::charts {

namespace {

// Fixed, unlike the axis line, whose width is an option.
constexpr double kGridlineWidth = 1;

struct Font {
    std::string name;
    double size;
    Color color;
};

Font labelFont(const AxisOptions& a, double size) {
    return {a.textStyle.fontName.value_or(kDefaultFont), size,
            a.textStyle.fontColor.value_or(Color::black())};
}
Font titleFont(const AxisOptions& a, double size) {
    return {a.titleTextStyle.fontName.value_or(kDefaultFont), size,
            a.titleTextStyle.fontColor.value_or(Color::black())};
}

void segment(Group& g, const Segment& s, double width, Color color) {
    g.add<Line>(s.from, s.to, width, color);
}

// Returns the widest label drawn, for the title's place.
double drawAxis(Group& g, const AxisLayout& axis, const AxisOptions& a) {
    segment(g, axis.axisLine, a.axisWidth, a.axisColor);
    for (const Segment& s : axis.gridlines) segment(g, s, kGridlineWidth, a.gridlinesColor);
    const Font f = labelFont(a, axis.labelSize);
    // Stays 0 when there are no labels.
    double widest = 0;
    for (const LabelPlace& p : axis.labels) {
        Text& t = g.add<Text>(p.text, f.name, f.size, f.color);
        t.setAnchorFraction(p.anchorX, p.anchorY);
        t.setPosition(p.at.x, p.at.y);
        t.setRotation(p.rotation);
        widest = std::max(widest, t.measured().width);
    }
    return widest;
}

// Leaves the position to the caller, since the vertical title must exist before its height can be
// measured.
Text& drawTitle(Group& g, const AxisOptions& a, double size) {
    const Font f = titleFont(a, size);
    Text& t = g.add<Text>(a.title, f.name, f.size, f.color);
    t.setAnchorFraction(0.5, 0.5);
    return t;
}

}  // namespace

Group& newLineChart(Group& parent, const DataTable& data, const ChartOptions& options) {
    const ChartLayout L = layoutChart(data, options);
    Group& g = parent.add<Group>();
    // Placed by its centre, so half the size puts the top-left corner on the group's origin.
    g.add<Rect>(L.width, L.height, options.canvasColor).setPosition(L.width / 2, L.height / 2);

    if (L.h.shown) {
        const double widest = drawAxis(g, L.h, options.hAxis);
        if (!options.hAxis.title.empty())
            drawTitle(g, options.hAxis, L.h.titleSize)
                .setPosition(L.width / 2, hTitleCentreY(L, options, widest));
    }
    if (L.v.shown) {
        const double widest = drawAxis(g, L.v, options.vAxis);
        if (!options.vAxis.title.empty()) {
            Text& t = drawTitle(g, options.vAxis, L.v.titleSize);
            // Once turned, the title's line height becomes its horizontal extent, which is why the
            // height is passed here.
            t.setPosition(vTitleCentreX(L, options, widest, t.measured().height), L.height / 2);
            t.setRotation(-90);  // reads from bottom to top
        }
    }
    for (const std::vector<Point>& line : L.series) {
        if (line.size() == 1) {
            // A single row has no segment to draw: a dot as wide as the line marks it.
            g.add<RoundedRect>(2 * kSeriesWidth, 2 * kSeriesWidth, kSeriesWidth, kSeriesColor)
                .setPosition(line[0].x, line[0].y);
            continue;
        }
        // A series without points draws nothing.
        if (line.size() < 2) continue;
        // The first two points create the line and the rest extend it, so five points make one
        // object with three appends.
        Line& l = g.add<Line>(line[0], line[1], kSeriesWidth, kSeriesColor);
        for (size_t i = 2; i < line.size(); ++i) l.append(line[i]);
    }
    return g;
}

}  // namespace eng::charts
