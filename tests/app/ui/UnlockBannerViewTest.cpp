#include "app/ui/UnlockBannerView.h"

#include <vector>

#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/achievements/AchievementTable.h"
#include "app/achievements/UnlockBanner.h"
#include "app/ui/Chrome.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace {

constexpr int64_t kNow = 1772442000;  // 2026-03-02 09:00 UTC

// The banner's objects, found on the stage (outside every scene), oldest banner first.
struct BannerParts {
    std::vector<const eng::Node*> plates, headings, icons;
    std::vector<const eng::Text*> texts;
};

BannerParts bannerParts(fgtest::AppHarness& h) {
    BannerParts out;
    const eng::Group& stage = h.engine().scenes().stage();
    for (size_t i = 0; i < stage.numChildren(); ++i) {
        const eng::Node& n = stage.child(i);
        if (auto* img = dynamic_cast<const eng::Image*>(&n)) {
            if (img->path() == fg::kBannerPlateImage) out.plates.push_back(img);
            if (img->path().rfind("assets/icons/achievements/", 0) == 0) out.icons.push_back(img);
        } else if (auto* t = dynamic_cast<const eng::Text*>(&n)) {
            if (t->text() == fg::kBannerHeading)
                out.headings.push_back(t);
            else if (t->style().size == 18)
                out.texts.push_back(t);
        }
    }
    return out;
}

}  // namespace

class BannerView : public fgtest::TempDirTest {};

TEST_F(BannerView, AFirstBreakfastPlaysTheWholeTimelineAcrossASceneChange) {
    fgtest::AppHarness h(dir_, kNow);
    fg::App& app = h.app();
    const bool shown = app.chrome.titleShown;

    const fg::CheckResult r = fg::checkAchievementsWithBanner(app, "breakfast", 1);
    ASSERT_EQ(r.completed, std::vector<int>{1});
    BannerParts b = bannerParts(h);
    ASSERT_EQ(b.plates.size(), 1u);
    ASSERT_EQ(b.headings.size(), 1u);
    ASSERT_EQ(b.texts.size(), 1u);
    ASSERT_EQ(b.icons.size(), 1u);
    EXPECT_EQ(b.texts[0]->text(), app.tr(fg::achievementInfo(1).nameKey));
    EXPECT_EQ(static_cast<const eng::Image*>(b.icons[0])->path(), fg::achievementIconPath(1));
    // Off the screen to the left; the plate in front of everything on the stage.
    EXPECT_DOUBLE_EQ(b.plates[0]->x(), -180);
    EXPECT_DOUBLE_EQ(b.icons[0]->x(), -280);
    EXPECT_DOUBLE_EQ(b.headings[0]->contentBounds().x, -300);
    EXPECT_DOUBLE_EQ(b.texts[0]->contentBounds().x, -250);
    EXPECT_DOUBLE_EQ(b.texts[0]->contentBounds().y, 60);
    EXPECT_DOUBLE_EQ(b.plates[0]->y(), 70);

    h.wait(1000);  // the title moves are done (500 + 400)
    EXPECT_DOUBLE_EQ(app.chrome.tag->y(), fg::tagRestY(app, shown) - 80);
    EXPECT_DOUBLE_EQ(app.chrome.titleText->y(), fg::titleRestY(app, shown) - 80);

    // The scene changes (as after an entry): the stashes are emptied, the banner runs on.
    app.gotoScene("enterUserData");
    h.wait(500);
    ASSERT_EQ(h.scene(), "enterUserData");
    app.cancelAllTimers();
    app.cancelAllTransitions();
    h.wait(1600);  // 3100 ms: the slide in (1000 + 2000) has landed
    b = bannerParts(h);
    ASSERT_EQ(b.plates.size(), 1u);
    EXPECT_DOUBLE_EQ(b.plates[0]->x(), 150);
    EXPECT_DOUBLE_EQ(b.headings[0]->x(), 140);
    EXPECT_DOUBLE_EQ(b.texts[0]->x(), 180);
    EXPECT_DOUBLE_EQ(b.icons[0]->x(), 40);
    EXPECT_TRUE(h.showsText(fg::kBannerHeading));
    std::filesystem::create_directories(std::filesystem::path(FG_BINARY_DIR) / "shots");
    h.shot(std::filesystem::path(FG_BINARY_DIR) / "shots" / "banner.png");

    h.wait(2000);  // 5100 ms: sliding out, still there
    b = bannerParts(h);
    ASSERT_EQ(b.plates.size(), 1u);
    EXPECT_LT(b.plates[0]->x(), 150);
    h.wait(1000);  // 6100 ms: gone, the title on its way back
    b = bannerParts(h);
    EXPECT_TRUE(b.plates.empty() && b.headings.empty() && b.texts.empty() && b.icons.empty());
    h.wait(400);
    EXPECT_DOUBLE_EQ(app.chrome.tag->y(), fg::tagRestY(app, app.chrome.titleShown));
    EXPECT_DOUBLE_EQ(app.chrome.titleText->y(), fg::titleRestY(app, app.chrome.titleShown));
}

// After an entry the banner plays over the diary, whose title shows: the tag and the date end
// exactly where the diary rests them, the tag's top on the screen's top, the date on the bar.
TEST_F(BannerView, TheTitleComesBackToWhereTheScreenRestsIt) {
    {
        fgtest::AppHarness setup(dir_, kNow);
        setup.app().settingsBox.set("disclaimer", true);
        setup.app().settingsBox.set("userFGS", 30);
        ASSERT_TRUE(setup.app().settingsBox.save());
    }
    fgtest::AppHarness h(dir_, kNow);
    fg::App& app = h.app();
    app.gotoScene("diaryView");
    h.wait(1000);
    ASSERT_EQ(h.scene(), "diaryView");
    const double tagY = app.chrome.tag->y(), titleY = app.chrome.titleText->y();
    EXPECT_DOUBLE_EQ(app.chrome.tag->contentBounds().y, 0);
    ASSERT_FALSE(fg::checkAchievementsWithBanner(app, "breakfast", 1).completed.empty());
    h.wait(1000);
    EXPECT_LT(app.chrome.tag->contentBounds().y + app.chrome.tag->height(), 20);  // lifted out of the way
    h.wait(6000);
    EXPECT_DOUBLE_EQ(app.chrome.tag->y(), tagY);
    EXPECT_DOUBLE_EQ(app.chrome.titleText->y(), titleY);
    EXPECT_DOUBLE_EQ(app.chrome.tag->contentBounds().y, 0);
}

TEST_F(BannerView, TwoCompletionsInOneCallStartTwoBannersTogetherTheLastInFront) {
    fgtest::AppHarness h(dir_, kNow);
    fg::App& app = h.app();
    const fg::CheckResult r = fg::checkAchievementsWithBanner(app, "breakfast", 10);
    ASSERT_EQ(r.completed, (std::vector<int>{7, 1}));
    BannerParts b = bannerParts(h);
    ASSERT_EQ(b.texts.size(), 2u);
    EXPECT_EQ(b.texts[0]->text(), app.tr(fg::achievementInfo(7).nameKey));
    EXPECT_EQ(b.texts[1]->text(), app.tr(fg::achievementInfo(1).nameKey));
    const eng::Group& stage = h.engine().scenes().stage();
    EXPECT_LT(stage.indexOf(*b.plates[0]), stage.indexOf(*b.plates[1]));
    h.wait(3100);
    b = bannerParts(h);
    ASSERT_EQ(b.plates.size(), 2u);
    EXPECT_DOUBLE_EQ(b.plates[0]->x(), 150);
    EXPECT_DOUBLE_EQ(b.plates[1]->x(), 150);
    h.wait(3000);
    EXPECT_TRUE(bannerParts(h).plates.empty());
}

TEST_F(BannerView, NothingCompletedShowsNoBanner) {
    fgtest::AppHarness h(dir_, kNow);
    ASSERT_EQ(fg::checkAchievementsWithBanner(h.app(), "breakfast", 1).completed, std::vector<int>{1});
    h.wait(6500);
    // A second breakfast the same day completes nothing.
    EXPECT_TRUE(fg::checkAchievementsWithBanner(h.app(), "breakfast", 2).completed.empty());
    EXPECT_TRUE(bannerParts(h).plates.empty());
    EXPECT_FALSE(h.showsText(fg::kBannerHeading));
}
