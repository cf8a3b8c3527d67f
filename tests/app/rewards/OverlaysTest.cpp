/*
 * Opens the achievements list and the weight chart over the rewards tab and inspects the display
 * tree they build. A test seeds settings through start(), goes to the tab with openRewards() and
 * opens an overlay with show(), whose settle time decides whether it looks before or after the
 * animations. The nodes are found by walking the tree for their text, colour or size, so a change
 * of those in the app breaks the search as well as the check. Values the app saves are read back
 * by opening the settings box again from its folder.
 */
#include "RewardsFixture.h"
#include "app/achievements/InitAchievements.h"
#include "app/rewards/ShowAchievements.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/native/KeyValueBox.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace {

using fgtest::RewardsFixture;

class Overlays : public RewardsFixture {
  protected:
    // The settle time is in milliseconds. The default lets the opening finish, while 450 stops
    // just short of the half second at which the ribbon and the chart's lines start to move.
    void show(const char* overlay, int64_t settle = 600) {
        app().engine.scenes().showOverlay(overlay);
        h().wait(settle);
        ASSERT_TRUE(app().engine.scenes().isOverlayShowing());
    }
    // Tells the overlay's list from other scroll views by its height: forty rows 70 points apart
    // span 39 * 70 = 2730 points from first to last. Returns null if none is that tall. The
    // pointer belongs to the open overlay and must be fetched again after a reopening.
    eng::ScrollView* overlayList() {
        eng::ScrollView* out = nullptr;
        walk(root(), [&](const eng::Node& n) {
            if (auto* s = dynamic_cast<const eng::ScrollView*>(&n))
                if (s->contentBounds().height > 2000) out = const_cast<eng::ScrollView*>(s);
        });
        return out;
    }
    // Recognises the chart's data lines by their width of 2 and their colour. The kind is tested
    // first because the static_cast is valid only for line nodes.
    std::vector<const eng::Line*> seriesLines() {
        std::vector<const eng::Line*> out;
        walk(root(), [&](const eng::Node& n) {
            if (n.kind() != eng::Node::Kind::line) return;
            const auto& l = static_cast<const eng::Line&>(n);
            if (l.lineWidth() == 2 && l.color() == eng::Color::rgb255(164, 182, 139)) out.push_back(&l);
        });
        return out;
    }
};

TEST_F(Overlays, TheListShowsFortyLockedRowsAndSlidesItsRibbonInAtHalfASecond) {
    start();
    openRewards();
    show("showAchievements", 450);
    EXPECT_EQ(images("assets/achievementNotCompleted.png").size(), 40u);
    ASSERT_EQ(textsWith("/40").size(), 2u);  // the ribbon and the tab's statistics line beneath
    const eng::Text* count = nullptr;
    // Both texts contain "/40"; only the ribbon's is exactly "0/40", so equality tells them apart.
    for (const eng::Text* t : textsWith("/40"))
        if (t->text() == "0/40") count = t;
    ASSERT_NE(count, nullptr);
    // The ribbon is the group around its text, and that group is what slides. An x of 360 lies
    // beyond the 320-point stage; half a second later it rests at 280.
    const eng::Node& ribbon = *count->parent();
    EXPECT_DOUBLE_EQ(ribbon.x(), 360);
    h().wait(500);
    EXPECT_DOUBLE_EQ(ribbon.x(), 280);
    // Rows 70 points apart from 120, numbered, with the stored names.
    EXPECT_DOUBLE_EQ(fg::achievementRowY(1), 120);
    EXPECT_DOUBLE_EQ(fg::achievementRowY(40), 120 + 39 * 70);
    // The name is part of the search because "1: " alone would also be found in rows 11, 21 and
    // 31.
    EXPECT_EQ(textsWith("1: " + en("Enter a breakfast")).size(), 1u);
    EXPECT_EQ(textsWith("40: ").size(), 1u);
}

TEST_F(Overlays, ACompletedAchievementShowsItsOwnMedalAndCountsOnTheRibbon) {
    start();
    auto list = nlohmann::json::array();
    // Records are numbered from 1 but the array from 0, so list[0] is achievement 1. They are made
    // with German names to differ from the English interface.
    for (int n = 1; n <= 40; ++n) list.push_back(fg::achievementRecord(n, app().translations, "de"));
    list[0]["isCompleted"] = true;
    app().settingsBox.set("achievements", list);
    // The count is a setting of its own beside the list, so both are set to agree on one completed
    // achievement.
    app().settingsBox.set("nAchievements", 1);
    ASSERT_TRUE(app().settingsBox.save());
    openRewards();
    show("showAchievements");
    EXPECT_EQ(images("assets/icons/achievements/A1.png").size(), 1u);
    EXPECT_EQ(images("assets/achievementNotCompleted.png").size(), 39u);
    EXPECT_EQ(textsWith("1/40").size(), 2u);
    // The names stay in the language they were stored in.
    EXPECT_EQ(textsWith("1: " + app().translations.get("Enter a breakfast", "de")).size(), 1u);
}

TEST_F(Overlays, IrArribaScrollsBackToTheTopAndBackHidesFromAnywhere) {
    for (auto [w, hgt] : {std::pair{640, 960}, {640, 1136}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        start({}, w, hgt);
        openRewards();
        show("showAchievements");
        eng::ScrollView* list = overlayList();
        ASSERT_NE(list, nullptr);
        // Far past the end on purpose: the list stops at its bottom limit, whatever the screen's
        // height.
        list->scrollToPosition(-100000, 0);
        h().wait(100);
        // At the bottom limit the button lies on the stage (a taller screen's band shows no list).
        ASSERT_FALSE(textsWith("Ir arriba").empty());
        const eng::Point b = textsWith("Ir arriba")[0]->contentBounds().centre();
        const auto& screen = app().engine.screen();
        // The button's centre needs 30 points below it within both the visible screen and the
        // content height, whichever ends first.
        EXPECT_LE(b.y + 30,
                  std::min(screen.screenOriginY() + screen.screenHeight(), eng::Letterbox::kContentHeight));
        h().tap(b.x, b.y);
        h().wait(1100);
        // The content's y is negative while scrolled down and 0 at the top. The two checks, after
        // 1100 and 1300 ms, place the end of the scroll between them.
        EXPECT_LT(list->contentY(), 0) << "still on its way";
        h().wait(200);
        EXPECT_DOUBLE_EQ(list->contentY(), 0);
        // Back scrolls with the list; the device's back key hides the list from any position.
        list->scrollToPosition(-20, 0);
        h().wait(50);
        h().tapText(en("Back"));
        h().wait(50);
        EXPECT_FALSE(app().engine.scenes().isOverlayShowing());
        show("showAchievements");
        // The list is looked up again here, because the pointer from before belonged to the
        // overlay that Back has closed.
        overlayList()->scrollToPosition(-900, 0);
        h().wait(50);
        EXPECT_EQ(h().run("key back\n"), "");
        h().wait(600);
        EXPECT_FALSE(app().engine.scenes().isOverlayShowing());
    }
}

TEST_F(Overlays, APoundUserIsPlottedInPoundsWhileTheHistoryKeepsKilograms) {
    start({{"typeWeight", "libras"},
           {"userPesoLibras", 154.3},
           {"userPeso", "70.0"},
           {"tablaFechaPeso", nlohmann::json::parse(R"([["1/3", 70.0], ["2/3", 71.0]])")}});
    openRewards();
    show("grafico", 2000);
    const auto lines = seriesLines();
    ASSERT_EQ(lines.size(), 1u);
    // Range floor(154.32) = 154 to ceil(156.53) = 157 on a 240-high canvas placed at y 60.
    EXPECT_NEAR(lines[0]->contentBounds().y + 1, 60 + (157 - 71 * 2.2046) * 80, 1e-6);
    EXPECT_NEAR(lines[0]->contentBounds().y + lines[0]->contentBounds().height - 1,
                60 + (157 - 70 * 2.2046) * 80, 1e-6);
    EXPECT_EQ(textsWith(en("WEIGHT") + " (LB)").size(), 1u);
    EXPECT_EQ(textStarting(en("Your current weight")), en("Your current weight") + ": 154.3lb");
    // Reads the folder afresh, so it sees what was saved rather than what is in memory. A missing
    // key becomes JSON null and fails the comparison below.
    const nlohmann::json stored = eng::KeyValueBox::open(dir_, "settings").find("tablaFechaPeso")
                                      ? *eng::KeyValueBox::open(dir_, "settings").find("tablaFechaPeso")
                                      : nullptr;
    EXPECT_EQ(stored, nlohmann::json::parse(R"([["1/3", 70.0], ["2/3", 71.0]])"));
    EXPECT_TRUE(textsWith(en("Keep going")).empty());
}

TEST_F(Overlays, OneEntrySaysKeepGoingAndAMissingBmiIsFilledOnTheFirstOpening) {
    // The weight is stored as text and the BMI as null; the chart must read the first as a number
    // and treat the second as missing.
    start({{"userPeso", "70.5"},
           {"userEstatura", 165},
           {"typeWeight", "kilos"},
           {"userBMI", nullptr},
           {"tablaFechaPeso", nlohmann::json::parse(R"([["5/3", 70.5]])")}});
    openRewards();
    show("grafico", 2000);
    EXPECT_EQ(textsWith(en("Keep going")).size(), 1u);
    const auto lines = seriesLines();
    EXPECT_TRUE(lines.empty()) << "one row is a dot, not a line";
    auto saved = eng::KeyValueBox::open(dir_, "settings");
    // 70.5 / 1.65² is 25.895, saved unrounded and shown as 25.9. The ideal range saved next to it
    // corresponds to a BMI of 18.5 to 24.9 at this height.
    EXPECT_NEAR(saved.getNumber("userBMI", 0), 70.5 / (1.65 * 1.65), 1e-9);
    EXPECT_EQ(saved.getString("userPesoIdeal", ""), "50.4 kg - 67.8 kg");
    EXPECT_EQ(saved.getString("rangoUserBMI", ""), en("BMI range over"));
    EXPECT_EQ(textStarting(en("BMI") + " = "), en("BMI") + " = 25.9 (" + en("BMI range over") + ")");
    EXPECT_EQ(textStarting(en("Your current weight")), en("Your current weight") + ": 70.5kg");
}

TEST_F(Overlays, TheLinesSlideInAfterHalfASecondAndClosingFirstCancelsThem) {
    start({{"userPeso", "70.5"},
           {"tablaFechaPeso", nlohmann::json::parse(R"([["1/3", 71.0], ["5/3", 70.5]])")}});
    openRewards();
    show("grafico", 450);
    // The pointer is good only while this overlay is open, so it is not used after the hide below.
    const eng::Text* line = textsWith(en("Your ideal weight"))[0];
    EXPECT_DOUBLE_EQ(line->contentBounds().x, 455);
    h().wait(1200);
    EXPECT_NEAR(line->contentBounds().x, 120, 1e-9);
    app().engine.scenes().hideOverlay();
    h().wait(800);
    // A second opening closed at once: the lines never move, and nothing is left behind.
    show("grafico", 100);
    app().engine.scenes().hideOverlay(eng::OverlayHide::immediately);
    h().wait(2000);
    EXPECT_TRUE(textsWith(en("Your ideal weight")).empty());
    EXPECT_EQ(h().scene(), "rewardsView");
}

TEST_F(Overlays, TheTallScreenDrawsATallerChartWithALowerButtonRow) {
    // The taller screen has 88 more points of height at this scale; the chart takes 40 of them and
    // the button row moves down by the same 40.
    for (auto [w, hgt, chart, row] : {std::tuple{640, 1136, 280.0, 480.0}, {640, 960, 240.0, 440.0}}) {
        start({{"tablaFechaPeso", nlohmann::json::parse(R"([["1/3", 71.0], ["5/3", 70.5]])")}}, w, hgt);
        openRewards();
        show("grafico");
        const eng::Rect* canvas = nullptr;
        walk(root(), [&](const eng::Node& n) {
            // The chart's background is found by its fill colour. The kind is tested first so that
            // the cast is made on rectangles alone.
            if (n.kind() == eng::Node::Kind::rect &&
                static_cast<const eng::Rect&>(n).fill() == eng::Color::rgb255(97, 77, 170, 178.5))
                canvas = static_cast<const eng::Rect*>(&n);
        });
        ASSERT_NE(canvas, nullptr);
        EXPECT_DOUBLE_EQ(canvas->size().height, chart);
        EXPECT_DOUBLE_EQ(canvas->size().width, 224);
        EXPECT_DOUBLE_EQ(canvas->contentBounds().x, 0.23 * 320);
        ASSERT_FALSE(textsWith(en("Great!")).empty());
        EXPECT_DOUBLE_EQ(textsWith(en("Great!"))[0]->contentBounds().centre().y, row);
        h().tapText(en("Great!"));
        h().wait(600);
        EXPECT_FALSE(app().engine.scenes().isOverlayShowing());
    }
}

}  // namespace
