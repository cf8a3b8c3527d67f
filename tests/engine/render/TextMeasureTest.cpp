#include <gtest/gtest.h>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"

using namespace eng;

namespace {
struct Texts {
    Renderer renderer{FG_TEST_DATA_DIR};  // no fonts.conf there: the built-in names are used
    DisplayContext ctx;
    Group root{&ctx};
    Texts() { ctx.measurer = &renderer; }
};
}  // namespace

TEST(TextMeasure, SizesFollowTheTextTheFontAndTheBox) {
    Texts t;
    EXPECT_FALSE(t.renderer.usesAppFontConfig());
    auto& one = t.root.add<Text>("Breakfast", "Bariol", 20);
    auto& longer = t.root.add<Text>("Breakfast and lunch", "Bariol", 20);
    auto& bigger = t.root.add<Text>("Breakfast", "Bariol", 40);
    auto& blanks = t.root.add<Text>("   Breakfast", "Bariol", 20);
    auto& twoLines = t.root.add<Text>("Breakfast\nLunch", "Bariol", 20);
    auto& boxed = t.root.add<Text>("one two three four five six seven eight nine ten", "Bariol", 20, 100, 0);
    auto& fixedBox = t.root.add<Text>("short", "Bariol", 20, 270, 400);
    EXPECT_GT(one.width(), 40);
    EXPECT_GT(longer.width(), one.width());
    EXPECT_NEAR(bigger.width(), 2 * one.width(), 0.2 * one.width());
    EXPECT_GT(blanks.width(), one.width());  // leading blanks are kept
    EXPECT_NEAR(twoLines.height(), 2 * one.height(), 0.25 * one.height());
    EXPECT_EQ(boxed.width(), 100);
    EXPECT_GT(boxed.height(), 3 * one.height());  // wrapped into several lines
    EXPECT_EQ(fixedBox.width(), 270);
    EXPECT_EQ(fixedBox.height(), 400);

    const double before = one.width();
    one.setText("Breakfast, lunch and dinner");
    EXPECT_GT(one.width(), before);  // measured again after a change
}

TEST(TextMeasure, TheAppsFontNamesMapToTheInstalledStandIns) {
    struct Case {
        const char* name;
        const char* family;
        PangoWeight weight;
    };
    const Case cases[] = {
        {"Bariol", "Quicksand", PANGO_WEIGHT_NORMAL},
        {"bariol", "Quicksand", PANGO_WEIGHT_NORMAL},
        {"Bariol-Bold", "Quicksand", PANGO_WEIGHT_BOLD},
        {"Bariol-Light", "Quicksand", PANGO_WEIGHT_LIGHT},
        {"alliewriting!", "Dancing Script", PANGO_WEIGHT_NORMAL},
        {"nevis", "League Spartan", PANGO_WEIGHT_BOLD},
        {"DejaVu Sans", "DejaVu Sans", PANGO_WEIGHT_NORMAL},
    };
    for (const auto& c : cases) {
        const FontFace f = builtInFontFace(c.name);
        EXPECT_EQ(f.family, c.family) << c.name;
        EXPECT_EQ(f.weight, c.weight) << c.name;
    }
    // The weights really differ once drawn: bold text is wider than light text.
    Texts t;
    auto& bold = t.root.add<Text>("Weight Watch", "Bariol-Bold", 30);
    auto& light = t.root.add<Text>("Weight Watch", "Bariol-Light", 30);
    EXPECT_GT(bold.width(), light.width());
}
