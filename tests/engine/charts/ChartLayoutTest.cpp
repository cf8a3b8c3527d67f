#include "engine/charts/ChartLayout.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace eng::charts;

namespace {

DataTable weights(std::vector<double> kg) {
    DataTable t = newDataTable();
    t.addColumn(ColumnType::string, "Events");
    t.addColumn(ColumnType::number, "WEIGHT");
    std::vector<Row> rows;
    for (size_t i = 0; i < kg.size(); ++i) rows.push_back({std::to_string(i + 1) + "/3", kg[i]});
    t.addRows(rows);
    return t;
}

ChartOptions canvas(double w, double h) {
    ChartOptions o;
    o.width = w;
    o.height = h;
    return o;
}

std::vector<std::string> texts(const std::vector<LabelPlace>& labels) {
    std::vector<std::string> out;
    for (const auto& l : labels) out.push_back(l.text);
    return out;
}

bool allFinite(const ChartLayout& L) {
    auto ok = [](eng::Point p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const auto& line : L.series)
        for (auto p : line)
            if (!ok(p)) return false;
    for (const AxisLayout* a : {&L.h, &L.v}) {
        if (!ok(a->axisLine.from) || !ok(a->axisLine.to)) return false;
        for (const auto& s : a->gridlines)
            if (!ok(s.from) || !ok(s.to)) return false;
        for (const auto& l : a->labels)
            if (!ok(l.at)) return false;
    }
    return std::isfinite(L.zeroY);
}

}  // namespace

TEST(ChartLayout, FiveCategoricalRowsSpanTheCanvasEachLabelledWithItsFirstCell) {
    const ChartLayout L = layoutChart(weights({70, 71, 72, 71, 70}), canvas(224, 240));
    ASSERT_EQ(L.series.size(), 1u);
    ASSERT_EQ(L.series[0].size(), 5u);
    const double xs[] = {0, 56, 112, 168, 224};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(L.series[0][i].x, xs[i]) << i;
        EXPECT_EQ(L.h.labels[i].text, std::to_string(i + 1) + "/3");
        EXPECT_DOUBLE_EQ(L.h.labels[i].at.x, xs[i]);
        // Centred on the row, its top 0.35 x 16 below the canvas.
        EXPECT_DOUBLE_EQ(L.h.labels[i].anchorX, 0.5);
        EXPECT_DOUBLE_EQ(L.h.labels[i].at.y, 240 + 0.35 * 16);
    }
}

TEST(ChartLayout, RangesRunFromTheFloorOfTheLowestToTheCeilingOfTheHighest) {
    struct Case {
        std::vector<double> kg;
        double lo, hi;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {{70.4, 72.0, 73.6}, 70, 74, {"74", "73", "72", "71", "70"}},
        {{70.2, 71.4}, 70, 72, {"72", "71.5", "71", "70.5", "70"}},
        // A flat whole number is widened by one unit each way.
        {{70, 70, 70}, 69, 71, {"71", "70.5", "70", "69.5", "69"}},
        {{70}, 69, 71, {"71", "70.5", "70", "69.5", "69"}},
    };
    for (const auto& c : cases) {
        const ChartLayout L = layoutChart(weights(c.kg), canvas(224, 240));
        EXPECT_DOUBLE_EQ(L.ranges.vMin, c.lo);
        EXPECT_DOUBLE_EQ(L.ranges.vMax, c.hi);
        EXPECT_EQ(texts(L.v.labels), c.labels) << c.kg.front();
        // Top to bottom, each label's top half a label above its gridline, right edge on the axis's gap.
        for (size_t k = 0; k < L.v.labels.size(); ++k) {
            EXPECT_DOUBLE_EQ(L.v.labels[k].at.y, k * 60.0 - 8);
            EXPECT_DOUBLE_EQ(L.v.labels[k].at.x, -16);
            EXPECT_DOUBLE_EQ(L.v.labels[k].anchorX, 1);
        }
    }
}

TEST(ChartLayout, TheHorizontalAxisLineStandsAtTheHeightOfZeroEvenFarBelowTheCanvas) {
    const ChartLayout L = layoutChart(weights({70.4, 73.6}), canvas(224, 240));
    EXPECT_DOUBLE_EQ(L.zeroY, 74 * 60);
    EXPECT_DOUBLE_EQ(L.h.axisLine.from.y, 74 * 60);
    EXPECT_DOUBLE_EQ(L.h.axisLine.to.x, 224);
    // The vertical axis keeps to the left edge.
    EXPECT_DOUBLE_EQ(L.v.axisLine.from.x, 0);
    EXPECT_DOUBLE_EQ(L.v.axisLine.to.y, 240);
    // The values lie on the canvas: 73.6 near the top, 70.4 near the bottom.
    EXPECT_NEAR(L.series[0][0].y, 3.6 * 60, 1e-9);
    EXPECT_NEAR(L.series[0][1].y, 0.4 * 60, 1e-9);
}

TEST(ChartLayout, ARangeBelowAndAboveZeroLabelsZeroOnce) {
    DataTable t = weights({-1.5, 3.2});
    ChartLayout L = layoutChart(t, canvas(200, 100));
    EXPECT_EQ(texts(L.v.labels), (std::vector<std::string>{"4", "2.5", "1", "0", "-0.5", "-2"}));
    // -2..2: the middle gridline is 0 already.
    L = layoutChart(weights({-2, 2}), canvas(200, 100));
    EXPECT_EQ(texts(L.v.labels), (std::vector<std::string>{"2", "1", "0", "-1", "-2"}));
}

TEST(ChartLayout, GridlineCountsBelowTwoCountAsTwo) {
    for (int count : {1, 0, -3}) {
        ChartOptions o = canvas(224, 240);
        o.hAxis.gridlinesCount = count;
        o.vAxis.gridlinesCount = count;
        const ChartLayout L = layoutChart(weights({70.4, 73.6}), o);
        ASSERT_EQ(L.h.gridlines.size(), 2u) << count;
        EXPECT_DOUBLE_EQ(L.h.gridlines[1].from.x, 224);
        ASSERT_EQ(L.v.gridlines.size(), 2u);
        EXPECT_DOUBLE_EQ(L.v.gridlines[1].from.y, 240);
        EXPECT_EQ(texts(L.v.labels), (std::vector<std::string>{"74", "70"}));
    }
}

TEST(ChartLayout, FewRowsNeverDivideByZero) {
    // No rows, one row, and a numeric x of one value.
    DataTable empty = weights({});
    ChartLayout L = layoutChart(empty, canvas(224, 240));
    EXPECT_TRUE(allFinite(L));
    EXPECT_TRUE(L.series[0].empty());
    EXPECT_TRUE(L.h.labels.empty());

    L = layoutChart(weights({72.5}), canvas(224, 240));
    EXPECT_TRUE(allFinite(L));
    ASSERT_EQ(L.series[0].size(), 1u);
    EXPECT_DOUBLE_EQ(L.series[0][0].x, 112);  // the canvas's horizontal centre
    EXPECT_DOUBLE_EQ(L.h.labels[0].at.x, 112);

    DataTable numeric = newDataTable();
    numeric.addColumn(ColumnType::number, "day");
    numeric.addColumn(ColumnType::number, "kg");
    numeric.addRows({{3.0, 70.0}});
    L = layoutChart(numeric, canvas(224, 240));
    EXPECT_TRUE(allFinite(L));
    EXPECT_DOUBLE_EQ(L.series[0][0].x, 112);
    EXPECT_DOUBLE_EQ(L.series[0][0].y, 120);

    // Equal min and max options are widened as well.
    ChartOptions o = canvas(224, 240);
    o.vAxis.minValue = o.vAxis.maxValue = 5.0;
    o.hAxis.minValue = o.hAxis.maxValue = 1.0;
    EXPECT_TRUE(allFinite(layoutChart(weights({5, 5}), o)));
}

TEST(ChartLayout, GivenRangesReplaceTheComputedOnesAndValuesOutsideAreNotClipped) {
    ChartOptions o = canvas(100, 100);
    o.vAxis.minValue = 0.0;  // only one given: the other three are computed
    const ChartLayout L = layoutChart(weights({70.4, 73.6}), o);
    EXPECT_DOUBLE_EQ(L.ranges.vMin, 0);
    EXPECT_DOUBLE_EQ(L.ranges.vMax, 74);
    ChartOptions narrow = canvas(100, 100);
    narrow.hAxis.minValue = 1.0;
    narrow.hAxis.maxValue = 2.0;
    narrow.vAxis.minValue = 72.0;
    narrow.vAxis.maxValue = 73.0;
    const ChartLayout N = layoutChart(weights({70, 75}), narrow);
    EXPECT_DOUBLE_EQ(N.series[0][0].y, 300);   // 70 lies 2 ranges below the bottom edge
    EXPECT_DOUBLE_EQ(N.series[0][1].y, -200);  // 75 two ranges above the top
}

TEST(ChartLayout, NumericXLabelsSitOnTheGridlinesOutsideOrInside) {
    DataTable t = newDataTable();
    t.addColumn(ColumnType::number, "day");
    t.addColumn(ColumnType::number, "kg");
    t.addRows({{0.5, 1.0}, {3.5, 2.0}});
    ChartOptions o = canvas(200, 100);
    o.hAxis.stringFormat = "%.1f";
    ChartLayout L = layoutChart(t, o);
    EXPECT_EQ(texts(L.h.labels), (std::vector<std::string>{"0.0", "1.0", "2.0", "3.0", "4.0"}));
    EXPECT_DOUBLE_EQ(L.series[0][0].x, 25);
    EXPECT_DOUBLE_EQ(L.h.labels[1].at.x, 50);
    o.hAxis.textPosition = TextPosition::in;
    o.hAxis.textOffset = 3;
    L = layoutChart(t, o);
    // Bottom edge 3 above the canvas's bottom, right edge a quarter label left of the gridline.
    EXPECT_DOUBLE_EQ(L.h.labels[1].at.x, 50 - 4);
    EXPECT_DOUBLE_EQ(L.h.labels[1].at.y, 97);
    EXPECT_DOUBLE_EQ(L.h.labels[1].anchorX, 1);
    EXPECT_DOUBLE_EQ(L.h.labels[1].anchorY, 1);
}

TEST(ChartLayout, InsideVerticalLabelsStartRightOfTheAxis) {
    ChartOptions o = canvas(224, 240);
    o.vAxis.textPosition = TextPosition::in;
    ChartLayout L = layoutChart(weights({70.4, 73.6}), o);
    EXPECT_DOUBLE_EQ(L.v.labels[0].at.x, 4);  // 0.25 x 16
    EXPECT_DOUBLE_EQ(L.v.labels[0].anchorX, 0);
    EXPECT_DOUBLE_EQ(L.v.labels[1].at.y, 60);  // moved down by half a label from its top
    o.vAxis.textOffset = 7;                    // a given value serves both sides
    L = layoutChart(weights({70.4, 73.6}), o);
    EXPECT_DOUBLE_EQ(L.v.labels[0].at.x, 7);
    EXPECT_DOUBLE_EQ(vTitleCentreX(L, o, 30, 20), -(L.v.titleOffset + 10));
}

TEST(ChartLayout, NoneDrawsNoLabelsAndHiddenAxesDrawNothing) {
    ChartOptions o = canvas(224, 240);
    o.hAxis.textPosition = TextPosition::none;
    o.vAxis.display = false;
    const ChartLayout L = layoutChart(weights({70, 72}), o);
    EXPECT_TRUE(L.h.labels.empty());
    EXPECT_EQ(L.h.gridlines.size(), 5u);
    EXPECT_FALSE(L.v.shown);
    EXPECT_TRUE(L.v.gridlines.empty());
    EXPECT_TRUE(L.v.labels.empty());
}

TEST(ChartLayout, TitlesKeepTheirDistanceFromTheLabels) {
    ChartOptions o = canvas(224, 240);
    o.hAxis.textOffset = 20;
    o.hAxis.titleTextStyle.fontSize = 24;
    o.vAxis.textOffset = 0;
    o.vAxis.titleOffset = 10;
    const ChartLayout L = layoutChart(weights({70, 72}), o);
    // Below the canvas by (20 + 16) + 1.5 x 24.
    EXPECT_DOUBLE_EQ(hTitleCentreY(L, o, 40), 240 + 36 + 36);
    // Its near side left of the axis by the gap, the widest label and the title offset.
    EXPECT_DOUBLE_EQ(vTitleCentreX(L, o, 17, 30), -(0 + 17 + 10 + 15));
    // Slanted labels push the title down by sin(angle) x the widest, less half a label.
    o.hAxis.slantedText = true;
    o.hAxis.slantedTextAngle = 30;
    const ChartLayout S = layoutChart(weights({70, 72}), o);
    EXPECT_DOUBLE_EQ(S.h.labels[0].rotation, -30);
    EXPECT_DOUBLE_EQ(S.h.labels[0].anchorX, 1);
    EXPECT_NEAR(hTitleCentreY(S, o, 40), 240 + 36 + 36 + 0.5 * 40 - 8, 1e-9);
    // Title defaults: 0.75 x the label size, offset 1.5 x that.
    const ChartLayout D = layoutChart(weights({70, 72}), canvas(224, 240));
    EXPECT_DOUBLE_EQ(D.h.titleSize, 12);
    EXPECT_DOUBLE_EQ(D.h.titleOffset, 18);
}

TEST(ChartFormat, OneNumericConversionWithItsTextOrTheShortestForm) {
    struct Case {
        const char* format;
        double value;
        const char* out;
    };
    const Case cases[] = {
        {"%.1f", 70, "70.0"},
        {"%.1f", 70.25, "70.2"},
        {"%.0f", 12.5, "12"},
        {"%.1f kg", 71.5, "71.5 kg"},
        {"%5.1f", 7, "  7.0"},
        {"%05.1f", -7, "-07.0"},
        {"%+.1f", 3, "+3.0"},
        {"%-5.0f|", 3, "3    |"},
        {"%d", 70.6, "71"},
        {"%g", 0.5, "0.5"},
        {"%.2e", 1234, "1.23e+03"},
        {"%.1f%%", 50, "50.0%"},
        // Anything that could read what was not passed falls back to the shortest form.
        {"%s", 71.5, "71.5"},
        {"%n", 2, "2"},
        {"%.1f %.1f", 2, "2"},
        {"no conversion", 2.5, "2.5"},
        {"%", 3, "3"},
        {"%999999999.1f", 1, nullptr},
    };
    for (const auto& c : cases) {
        const std::string got = formatWith(c.format, c.value);
        if (c.out)
            EXPECT_EQ(got, c.out) << c.format;
        else
            EXPECT_LE(got.size(), 80u) << "a huge width is capped";
    }
    EXPECT_EQ(shortestNumber(0.07 * 100), "7");
    EXPECT_EQ(shortestNumber(-0.0), "0");
}
