/*
 * Builds small display trees, runs auditLayout over them and compares the kinds of issue found
 * with an expected string. The first table audits the root alone; the last passes a Letterbox too,
 * so that bands above and below the stage come into play. Between them, one test checks the
 * wording of a single issue. Rows expecting an empty string matter as much as the others: they pin
 * down what must not be reported.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/display/Group.h"
#include "engine/display/LayoutAudit.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {

// Member order matters: root is given the address of ctx, so ctx must be built before it and
// destroyed after it. The constructor sets the measurer and image source before a test can add a
// text. ctx points at this object's own renderer, so a copied Scene would still use the first
// one's.
struct Scene {
    Renderer renderer{FG_TEST_DATA_DIR};
    DisplayContext ctx;
    Group root{&ctx};
    Scene() {
        ctx.measurer = &renderer;
        ctx.images = &renderer;
    }
    Text& text(const std::string& s, double x, double y, double size = 20) {
        Text& t = root.add<Text>(s, "Bariol", size);
        t.setPosition(x, y);
        return t;
    }
};

// Joins the kinds with blanks in the order reported, so an expected "overlap" means exactly one
// issue: a second would give "overlap overlap" and fail the row.
std::string kinds(const std::vector<LayoutIssue>& issues) {
    std::string out;
    for (const auto& i : issues) out += std::string(out.empty() ? "" : " ") + kindName(i.kind);
    return out;
}

}  // namespace

TEST(LayoutAudit, FindsEachWayATextLeavesItsPlaceAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> build;
        const char* expected;
    };
    const Case cases[] = {
        {"two texts apart",
         [](Scene& s) {
             s.text("Today", 80, 100);
             s.text("Week", 240, 100);
         },
         ""},
        {"two texts over each other",
         [](Scene& s) {
             s.text("Today", 100, 100);
             s.text("Week", 120, 100);
         },
         "overlap"},
        {"two labels touching on one line read as one word",
         [](Scene& s) {
             Text& a = s.text("Used", 100, 100);
             Text& b = s.text("Left", 0, 100);
             // Texts are centred on their position, so half of b's width past a's right edge makes
             // the two just touch. With that edge at 120 and b 40 wide, x becomes 140 and b spans
             // 120 to 160.
             b.setX(a.contentBounds().x + a.contentBounds().width + b.width() / 2);
         },
         "overlap"},
        {"a line under another line",
         [](Scene& s) {
             s.text("Today", 100, 100);
             s.text("Week", 100, 125);
         },
         ""},
        {"a drawn shadow is one text",
         [](Scene& s) {
             s.text("Today", 100, 100);
             // The same words one point away are taken as a shadow; different words this close
             // would be an overlap.
             s.text("Today", 101, 101);
         },
         ""},
        {"a text wider than its box",
         [](Scene& s) { s.root.add<Text>("Tagessumme", "Bariol", 20, 40, 0).setPosition(100, 100); }, ""},
        {"half off the right edge", [](Scene& s) { s.text("Left today", 310, 100); }, "offscreen"},
        {"wholly off the screen is parked, not drawn", [](Scene& s) { s.text("Left today", 500, 100); }, ""},
        {"hidden and faded texts are not seen",
         [](Scene& s) {
             s.text("Today", 100, 100).setVisible(false);
             s.text("Week", 100, 100).setAlpha(0.05);
             // The only text that counts here; if either of the other two were seen, this one
             // would overlap it.
             s.text("Day", 100, 100);
         },
         ""},
        {"an opaque panel over a text hides it",
         [](Scene& s) {
             s.text("Today", 100, 100);
             // Order of adding is order of drawing: the panel spans x 0 to 200 and y 50 to 150, so
             // it hides the first text before the second is drawn on top.
             s.root.add<Rect>(200, 100, Color::white()).setPosition(100, 100);
             s.text("Week", 100, 100);
         },
         ""},
        {"an opaque bar over half a text",
         [](Scene& s) {
             s.text("Accumulated", 100, 100);
             // Spans x 120 to 160, so it hides the right end of the text and leaves the left in
             // sight.
             s.root.add<Rect>(40, 100, Color::white()).setPosition(140, 100);
         },
         "covered"},
        {"a see-through panel hides nothing",
         [](Scene& s) {
             s.text("Today", 100, 100);
             s.root.add<Rect>(200, 100, Color::rgb(1, 1, 1, 0.5)).setPosition(100, 100);
             s.text("Week", 100, 100);
         },
         "overlap"},
        {"a mask cuts the top of a text, or hides it whole",
         [](Scene& s) {
             Group& g = s.root.add<Group>();
             g.setMask(makeMask("half mask.png"));  // shows x -20..0 of the group's frame
             g.setPosition(100, 100);
             g.add<Text>("Week", "Bariol", 20).setPosition(-10, -25);  // half above the mask's top
             // Not reported, so the single "clipped" comes from the text above.
             g.add<Text>("Gone", "Bariol", 20).setPosition(10, 80);    // below what it shows: scrolled away
         },
         "clipped"},
        {"a text wholly beside its clip ran out of its place",
         [](Scene& s) {
             Group& g = s.root.add<Group>();
             g.setMask(makeMask("half mask.png"));
             g.setPosition(100, 100);
             // Level with the mask but to its right, where scrolling up or down would not bring it
             // into view; hence it is reported, unlike the text far below the mask in the row
             // before.
             g.add<Text>("Gone", "Bariol", 20).setPosition(60, 0);
         },
         "clipped"},
    };
    for (const Case& c : cases) {
        // A new scene for each row, so nothing left by one can overlap the next.
        Scene s;
        c.build(s);
        EXPECT_EQ(kinds(auditLayout(s.root)), c.expected) << c.what;
    }
}

TEST(LayoutAudit, AMessageNamesTheTextItsFontAndBothRectangles) {
    Scene s;
    s.text("Tagessumme", 100, 100);
    s.text("Diese Woche", 130, 100);
    const auto issues = auditLayout(s.root);
    // Must stop the test on a wrong count, since the first issue is indexed right after.
    ASSERT_EQ(issues.size(), 1u);
    const std::string m = issues[0].describe();
    // The text added later is the subject of the message, and the one beneath it is named as drawn
    // over.
    EXPECT_NE(m.find("\"Diese Woche\" [Bariol 20.0]"), std::string::npos) << m;
    EXPECT_NE(m.find("draws over \"Tagessumme\""), std::string::npos) << m;
    EXPECT_NE(m.find("x"), std::string::npos) << m;
}

TEST(LayoutAudit, OnATallerScreenATextInABandCountsAndNoClipShowsThere) {
    // 1080 pixels over 320 points is 3.375 pixels a point. The 480 points of height then take 1620
    // pixels, leaving 150 at each end, or 44.4 points.
    const Letterbox tall(1080, 1920);  // the stage letterboxed, about 44 points of band above and below
    const Letterbox fitting(640, 960);
    struct Case {
        const char* what;
        std::function<void(Scene&)> build;
        // A reference, so both screens must be declared before the table and outlive it.
        const Letterbox& screen;
        const char* expected;
    };
    // With bands, a text centred at -20 lies in the top one, while at -70 it is beyond the 44.4
    // points and so off the screen altogether. Without bands the screen ends at 0, and a text at
    // -5 is cut by that edge.
    const Case cases[] = {
        {"on the stage", [](Scene& s) { s.text("Today", 160, 100); }, tall, ""},
        {"in the top band", [](Scene& s) { s.text("Today", 160, -20); }, tall, "band"},
        {"in the bottom band", [](Scene& s) { s.text("Today", 160, 500); }, tall, "band"},
        {"half in the band, half on the stage", [](Scene& s) { s.text("Today", 160, 0); }, tall, "band"},
        {"above the band is parked, not drawn", [](Scene& s) { s.text("Today", 160, -70); }, tall, ""},
        {"where a screen without bands ends", [](Scene& s) { s.text("Today", 160, -5); }, fitting,
         "offscreen"},
        {"in a list whose mask the screen stretched into the band",
         [](Scene& s) {
             Group& g = s.root.add<Group>();
             g.setMask(makeMask("half mask.png"));  // shows x -20..0, y -20..20 of the group's frame
             // Puts the mask's window at stage y -30 to 10. The text lands at y -20, inside the
             // window yet above the stage, and is reported all the same because a clip shows
             // nothing in the band.
             g.setPosition(100, -10);
             g.add<Text>("a", "Bariol", 10).setPosition(-10, -10);
         },
         tall, "clipped"},
        {"in a clip rectangle reaching into the band",
         [](Scene& s) {
             Group& g = s.root.add<Group>();
             // Covers y -40 to 160, so both texts are inside it. Only the one at -20 is in the
             // band, which gives one "clipped" rather than two.
             g.setClipRect(Bounds{0, -40, 320, 200});
             g.add<Text>("Today", "Bariol", 20).setPosition(160, -20);
             g.add<Text>("Week", "Bariol", 20).setPosition(160, 100);
         },
         tall, "clipped"},
        {"the same clip rectangle on a screen without bands",
         [](Scene& s) {
             Group& g = s.root.add<Group>();
             g.setClipRect(Bounds{0, 0, 320, 200});
             g.add<Text>("Week", "Bariol", 20).setPosition(160, 100);
         },
         fitting, ""},
    };
    for (const Case& c : cases) {
        Scene s;
        c.build(s);
        EXPECT_EQ(kinds(auditLayout(s.root, c.screen)), c.expected) << c.what;
    }
}
