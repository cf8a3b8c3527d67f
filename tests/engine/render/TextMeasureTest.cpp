/*
 * Checks how texts are measured, broken into lines and made to fit. Some tests go through text
 * objects in a display tree, whose sizes come from the renderer set as the context's measurer;
 * others ask the text engine directly with a style. Widths depend on the fonts installed, so most
 * checks compare one text with another or with its limit, and leave some tolerance. Fitting has a
 * fixed order: the size shrinks down to its floor first, and only then is text cut with an
 * ellipsis.
 */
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
    // A box height of 0 sets no limit: the width stays at 100 and the height grows with the
    // wrapped lines. With both sides given, as in the next text, the box is the size, however
    // short the text.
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

namespace {
// The lines a layout was broken into, as text.
std::vector<std::string> linesOf(TextEngine& engine, const std::string& text, const TextStyle& style) {
    PangoLayout* l = engine.layout(text, style, {2, 0, 0, 2});
    const char* all = pango_layout_get_text(l);
    std::vector<std::string> lines;
    // Pango gives each line's start and length in bytes, not characters, so they index the text
    // directly even with umlauts in it. The list belongs to the layout; the lines are copied out
    // and can outlive it.
    for (GSList* it = pango_layout_get_lines_readonly(l); it; it = it->next) {
        auto* line = static_cast<PangoLayoutLine*>(it->data);
        lines.emplace_back(all + line->start_index, static_cast<size_t>(line->length));
    }
    return lines;
}
}  // namespace

TEST(TextFit, AWrappedTextBreaksAtWordsShrinksToItsFloorThenEllipsizes) {
    TextEngine engine(FG_TEST_DATA_DIR);
    struct Case {
        const char* what;
        std::string text;
        double size, minSize, width, height;
        bool shrunk, ellipsized;
    };
    // A floor of 0 means no shrinking, so a word that is too wide is cut at its full size. A
    // height of 0 means only the width limits the text.
    const Case cases[] = {
        {"fits as it is", "Tagessumme", 20, 12, 150, 0, false, false},
        {"one long word shrinks instead of breaking", "Tagessumme", 20, 10, 80, 0, true, false},
        {"a word too long even at the floor is cut", "Tagessumme", 20, 16, 50, 0, true, true},
        {"a word without a floor is cut at its size", "Tagessumme", 20, 0, 50, 0, false, true},
        {"two lines in a box of two lines fit", "Totale del giorno", 20, 0, 100, 50, false, false},
        {"too many lines shrink to fit the height", "Totale del giorno", 20, 10, 100, 26, true, false},
        {"too many lines at the floor lose the last ones", std::string(40, 'a') + " word word word word", 20,
         18, 100, 50, true, true},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.size = c.size;
        style.minSize = c.minSize;
        style.boxWidth = c.width;
        style.boxHeight = c.height;
        const TextFitting f = engine.fit(c.text, style);
        EXPECT_EQ(f.shrunk, c.shrunk) << c.what;
        EXPECT_EQ(f.ellipsized, c.ellipsized) << c.what;
        EXPECT_GE(f.size, style.floorSize()) << c.what;
        EXPECT_LE(f.ink.x + f.ink.width, c.width + 0.5) << c.what;
        EXPECT_GE(f.ink.x, -0.5) << c.what;
        if (c.height > 0) EXPECT_LE(f.extent.height, c.height + 0.5) << c.what;
        // Every line ends at a word's end (or in the ellipsis), never in the middle of a word.
        const std::vector<std::string> lines = linesOf(engine, c.text, style);
        std::string joined;
        for (const std::string& line : lines) {
            // The ellipsis is three bytes in UTF-8. The length is checked first, as the unsigned
            // subtraction would wrap around on a shorter line.
            const bool cut = line.size() >= 3 && line.compare(line.size() - 3, 3, "\xe2\x80\xa6") == 0;
            // Comparing addresses finds the last line even if an earlier one has the same text,
            // which needs the loop to go by reference. That line is exempt because the text itself
            // ends there, without a blank.
            if (&line != &lines.back() && !cut)
                EXPECT_TRUE(line.back() == ' ' || line.back() == '\n') << c.what << ": '" << line << "'";
            joined += line;
        }
        if (!c.ellipsized) EXPECT_EQ(joined, c.text) << c.what;
    }
}

TEST(TextFit, AOneLineLabelShrinksThenEllipsizesWithinItsWidth) {
    Texts t;
    auto& label = t.root.add<Text>("Accumulated this week", "Bariol", 20);
    const double natural = label.width();
    label.setMaxWidth(natural + 10);
    EXPECT_NEAR(label.width(), natural, 0.5);
    EXPECT_FALSE(label.fitting().shrunk);

    label.setMinSize(14);
    // Width goes roughly with size: 0.8 of it needs about size 16, above the floor of 14, so
    // shrinking is enough. The 0.4 further down would need about 8, so the size stops at 14 and
    // the ellipsis does the rest.
    label.setMaxWidth(natural * 0.8);
    EXPECT_TRUE(label.fitting().shrunk);
    EXPECT_FALSE(label.fitting().ellipsized);
    EXPECT_LE(label.width(), natural * 0.8 + 0.5);
    EXPECT_EQ(label.fitting().lines, 1);

    label.setMaxWidth(natural * 0.4);
    EXPECT_TRUE(label.fitting().ellipsized);
    EXPECT_NEAR(label.fitting().size, 14, 0.01);
    EXPECT_LE(label.width(), natural * 0.4 + 0.5);
    EXPECT_EQ(label.fitting().lines, 1);
}

TEST(TextFit, ALabelBesideAFigureKeepsItsDistanceAndItsFarEnd) {
    Texts t;
    auto& figure = t.root.add<Text>("-125%", "Bariol", 32);
    figure.setAnchorFraction(1, 0.5);
    figure.setPosition(310, 100);
    auto& label = t.root.add<Text>("Heute übrig und noch mehr", "Bariol", 20);
    label.setAnchorFraction(0, 0.5);
    label.setPosition(10, 100);
    label.setMinSize(15);
    // Anchors, positions and the floor are set before this call, since the room left follows from
    // them. The figure's right edge is fixed at 310: were it 90 wide, it would start at 220, and
    // the label, starting at 10, would have to end by 212.
    keepBeside(label, figure, 8);
    const Bounds l = label.contentBounds(), f = figure.contentBounds();
    EXPECT_NEAR(l.x, 10, 0.5);
    EXPECT_LE(l.x + l.width, f.x - 8 + 0.5);

    // A figure on the left: the label's right end stays.
    auto& left = t.root.add<Text>("12,5", "Bariol", 32);
    left.setAnchorFraction(0, 0.5);
    left.setPosition(10, 200);
    auto& right = t.root.add<Text>("Genutzt heute und gestern", "Bariol", 20);
    right.setAnchorFraction(1, 0.5);
    right.setPosition(200, 200);
    // The call has no argument for the side; where the two texts stand decides which end of the
    // label gives way.
    keepBeside(right, left, 6);
    const Bounds r = right.contentBounds(), lf = left.contentBounds();
    EXPECT_NEAR(r.x + r.width, 200, 0.5);
    EXPECT_GE(r.x, lf.x + lf.width + 6 - 0.5);
}
