#include "engine/charts/LineChart.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/display/DisplayContext.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"

using namespace eng;
using namespace eng::charts;

namespace {

// Every character 0.5 x the font size wide, lines as high as the size.
struct FixedMeasurer : TextMeasurer {
    Size measure(const std::string& text, const TextStyle& s) override {
        return {0.5 * s.size * static_cast<double>(text.size()), s.size};
    }
};

struct World {
    FixedMeasurer measurer;
    DisplayContext ctx;
    Group root{&ctx};
    World() { ctx.measurer = &measurer; }
};

std::vector<const Text*> textsOf(const Group& g) {
    std::vector<const Text*> out;
    for (size_t i = 0; i < g.numChildren(); ++i)
        if (g.child(i).kind() == Node::Kind::text) out.push_back(static_cast<const Text*>(&g.child(i)));
    return out;
}

const Text* textNamed(const Group& g, const std::string& s) {
    for (const Text* t : textsOf(g))
        if (t->text() == s) return t;
    return nullptr;
}

DataTable table(std::vector<double> kg) {
    DataTable t = newDataTable();
    t.addColumn(ColumnType::string, "Events");
    t.addColumn(ColumnType::number, "WEIGHT");
    std::vector<Row> rows;
    for (size_t i = 0; i < kg.size(); ++i) rows.push_back({std::to_string(i + 1) + "/3", kg[i]});
    t.addRows(rows);
    return t;
}

ChartOptions options() {
    ChartOptions o;
    o.width = 224;
    o.height = 240;
    o.canvasColor = Color::rgb255(97, 77, 170, 178.5);
    o.hAxis.title = "DATE";
    o.vAxis.title = "WEIGHT (KG)";
    o.vAxis.textOffset = 0;
    o.vAxis.titleOffset = 10;
    return o;
}

}  // namespace

TEST(LineChart, DrawsTheCanvasFirstAndTheSeriesOnTopWithLabelsAndTitlesInPlace) {
    World w;
    Group& g = newLineChart(w.root, table({70.4, 72.0, 73.6}), options());
    ASSERT_GT(g.numChildren(), 3u);
    // The canvas at the origin, in its colour.
    ASSERT_EQ(g.child(0).kind(), Node::Kind::rect);
    const auto& canvas = static_cast<const Rect&>(g.child(0));
    EXPECT_EQ(canvas.fill(), Color::rgb255(97, 77, 170, 178.5));
    EXPECT_DOUBLE_EQ(canvas.contentBounds().x, 0);
    EXPECT_DOUBLE_EQ(canvas.contentBounds().y, 0);
    // The series last: one polyline 2 wide through the three points.
    ASSERT_EQ(g.child(g.numChildren() - 1).kind(), Node::Kind::line);
    const auto& series = static_cast<const Line&>(g.child(g.numChildren() - 1));
    EXPECT_EQ(series.points().size(), 3u);
    EXPECT_DOUBLE_EQ(series.lineWidth(), 2);
    EXPECT_EQ(series.color(), Color::rgb255(164, 182, 139));
    EXPECT_DOUBLE_EQ(series.contentBounds().x, -1);  // the first point on the left edge

    // "74" with its right edge on the axis and its top half a label above the top edge.
    const Text* top = textNamed(g, "74");
    ASSERT_NE(top, nullptr);
    EXPECT_DOUBLE_EQ(top->contentBounds().x + top->contentBounds().width, 0);
    EXPECT_DOUBLE_EQ(top->contentBounds().y, -8);
    // The date labels centred under their rows.
    const Text* last = textNamed(g, "3/3");
    ASSERT_NE(last, nullptr);
    EXPECT_DOUBLE_EQ(last->contentBounds().centre().x, 224);
    // The weight title turned to read upwards, its near side 10 left of the widest label ("74",
    // 16 wide): the title, 12 high, is centred 6 further out.
    const Text* vTitle = textNamed(g, "WEIGHT (KG)");
    ASSERT_NE(vTitle, nullptr);
    EXPECT_DOUBLE_EQ(vTitle->rotation(), -90);
    EXPECT_DOUBLE_EQ(vTitle->contentBounds().centre().x, -(16 + 10 + 6));
    EXPECT_DOUBLE_EQ(vTitle->contentBounds().x + vTitle->contentBounds().width, -(16 + 10));
    EXPECT_DOUBLE_EQ(vTitle->contentBounds().centre().y, 120);
    const Text* hTitle = textNamed(g, "DATE");
    ASSERT_NE(hTitle, nullptr);
    EXPECT_DOUBLE_EQ(hTitle->contentBounds().centre().x, 112);
}

TEST(LineChart, NoneKeepsTheTitleAndOneRowIsADotAtTheCentre) {
    World w;
    ChartOptions o = options();
    o.hAxis.textPosition = TextPosition::none;
    o.vAxis.textPosition = TextPosition::none;
    Group& g = newLineChart(w.root, table({72}), o);
    const auto texts = textsOf(g);
    ASSERT_EQ(texts.size(), 2u);  // the two titles only
    EXPECT_NE(textNamed(g, "DATE"), nullptr);
    EXPECT_NE(textNamed(g, "WEIGHT (KG)"), nullptr);
    const Node& dot = g.child(g.numChildren() - 1);
    EXPECT_EQ(dot.kind(), Node::Kind::roundedRect);
    EXPECT_DOUBLE_EQ(dot.contentBounds().centre().x, 112);
    EXPECT_DOUBLE_EQ(dot.contentBounds().centre().y, 120);
}

TEST(LineChart, SlantedLabelsTurnAboutTheirTopRightCorner) {
    World w;
    ChartOptions o = options();
    o.hAxis.slantedText = true;  // the angle defaults to 45
    Group& g = newLineChart(w.root, table({70, 71}), o);
    const Text* label = textNamed(g, "2/3");
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->rotation(), -45);
    // The turning point, its top-right corner, stays on the row's x just below the canvas.
    EXPECT_DOUBLE_EQ(label->x(), 224);
    EXPECT_DOUBLE_EQ(label->y(), 240 + 0.35 * 16);
    // It reads rising to the right: its left end, 24 wide and 16 high, hangs down and to the left.
    const Bounds b = label->contentBounds();
    EXPECT_NEAR(b.y, 240 + 0.35 * 16, 1e-9);
    EXPECT_NEAR(b.y + b.height, 240 + 0.35 * 16 + (24 + 16) * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(b.x, 224 - 24 * std::sqrt(0.5), 1e-9);
}

TEST(LineChart, AnEmptyTableDrawsTheCanvasAndAxesOnly) {
    World w;
    Group& g = newLineChart(w.root, table({}), options());
    for (size_t i = 0; i < g.numChildren(); ++i) {
        const Bounds b = g.child(i).contentBounds();
        EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) &&
                    std::isfinite(b.height))
            << i;
    }
    EXPECT_EQ(textNamed(g, "1/3"), nullptr);
}
