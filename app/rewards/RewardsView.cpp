#include "app/rewards/RewardsView.h"

#include <algorithm>

#include "app/achievements/CheckAchievements.h"
#include "app/achievements/InitAchievements.h"
#include "app/rewards/RewardsFigures.h"
#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "app/ui/Routes.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TabBar.h"

namespace fg {

namespace {

// The list starts below the title bar. The title bar and the tag hang from the content's top,
// which on taller screens lies below the screen's own top, so the list is placed from the
// content's top as well.
constexpr double kListTop = 56;
constexpr double kListContentHeight = 512;
// Screens above this many pixels high get the larger negative bottom padding.
constexpr int kTallScreenPixels = 800;
constexpr double kBottomPaddingTall = -100, kBottomPaddingShort = -50;
constexpr double kRoomAboveTabBar = 10;
constexpr int64_t kCompletionStepMs = 1000;
constexpr int64_t kTitleSlideMs = 300;

const eng::Color kBackground = eng::Color::rgb255(245, 245, 245);
const eng::Color kWhite = eng::Color::white();
const eng::Color kPurple = eng::Color::rgb255(97, 77, 170);

// Rows of the content, top to bottom (y of each part's centre in the scroll view); the first
// starts below the title tag that hangs over the list's top.
constexpr double kBelowTag = 46;
constexpr double kPlateY = kBelowTag + 60, kPlateHeight = 118;
constexpr double kBadgesHeadingY = kBelowTag + 145;
constexpr double kBadgeRow1Y = kBelowTag + 220, kBadgeRow2Y = kBelowTag + 317;
constexpr double kBooksHeadingY = kBelowTag + 395;
constexpr double kBooksY = kBelowTag + 492;
constexpr double kAchievementsHeadingY = kBelowTag + 597;
constexpr double kAchievementButtonsY = kBelowTag + 649;
constexpr double kStatisticsHeadingY = kBelowTag + 719;
constexpr double kFirstStatY = kBelowTag + 779, kStatStep = 25;
constexpr double kStatLeft = 14, kStatWidth = 292, kStatSize = 15, kStatMinSize = 11;

// A heading on the lilac plate, full width or, with a control on its right, the left part.
void heading(App& app, eng::ScrollView& list, const char* key, double y, double width = 300) {
    const double x = 10 + width / 2;
    list.insert<eng::Image>("assets/roundedBackLila.png", width, 36).setPosition(x, y);
    eng::Text& t =
        list.insert<eng::Text>(app.tr(key), "Bariol-Bold", 20, width - 16, 0, eng::TextAlign::centre, kWhite);
    t.setMaxWidth(width - 16);
    t.setMinSize(14);
    t.setPosition(x, y);
}

// A green image button with its label; the release box is the button's own test.
void labelledButton(App& app, eng::ScrollView& list, double x, double y, IconButtonOptions o, const char* key,
                    double labelWidth, double fontSize) {
    iconButton(app, list.content(), x, y, std::move(o));
    eng::Text& t = list.insert<eng::Text>(app.tr(key), "Bariol", fontSize, labelWidth, 44,
                                          eng::TextAlign::centre, kPurple);
    t.setMinSize(12);
    t.setPosition(x, y);
}

}  // namespace

void RewardsView::create(const eng::SceneParams&) {
    const eng::Letterbox& screen = app_.engine.screen();
    const double viewTop = kListTop;

    eng::Rect& bg = view().add<eng::Rect>(screen.screenWidth(), screen.screenHeight(), kBackground);
    bg.setPosition(screen.screenOriginX() + screen.screenWidth() / 2,
                   screen.screenOriginY() + screen.screenHeight() / 2);

    eng::ScrollViewOptions o;
    o.left = 0;
    o.top = viewTop;
    o.width = 320;
    // The list ends at the tab bar's top, its mask as high as the list, so that no row shows under
    // the tab bar or, on taller screens, in the band below it.
    const double tabBarTop = eng::Letterbox::kContentHeight - eng::TabBar::kHeight;
    o.height = tabBarTop - viewTop;
    o.scrollHeight = kListContentHeight;
    o.bottomPadding = screen.pixelHeight() > kTallScreenPixels ? kBottomPaddingTall : kBottomPaddingShort;
    o.maskFile = "assets/mask-320x374.png";
    eng::ScrollView& list = view().add<eng::ScrollView>(app_.widgets, o);
    list_ = eng::handleOf(list);

    // 1-2: the completion plate; its step waits a second.
    buildCompletionPlate(list);
    app_.stashedTimer(view(), kCompletionStepMs, [this] { completionStep(); });
    // 3: badges, every one shown as not earned until the settings are read.
    buildBadges(list);
    // 4: the tips switch writes its default first, so the after-entry step reads the same.
    if (!app_.settingsBox.has("tipsEnabled")) {
        app_.settings.set("tipsEnabled", true);
        saveOrTell();
    }
    buildBooks(list);
    // 5: the buttons and the statistics' labels.
    buildButtons(list);
    // 6: every key read below exists from here on.
    if (!initAchievements(app_.settingsBox, app_.translations, app_.language,
                          app_.engine.clock().epochSeconds()))
        saveOrTell();
    // 7: the badges earned.
    if (eng::Group* g = badges_.get()) {
        for (int group = 1; group <= 5; ++group) {
            if (!app_.settings.flagAt("unlockedBadges", group)) continue;
            g->child(static_cast<size_t>(2 * (group - 1))).setVisible(true);       // earned
            g->child(static_cast<size_t>(2 * (group - 1) + 1)).setVisible(false);  // "NC"
        }
    }
    // 8: the statistics.
    buildStatistics(list);

    // The content reaches far enough down for the last line to clear the tab bar at the limit.
    const double lastBottom = kFirstStatY + 8 * kStatStep + kStatStep / 2;
    const double visibleBottom = (eng::Letterbox::kContentHeight - eng::TabBar::kHeight) - viewTop;
    const double bottom =
        rewardsContentBottom(lastBottom, o.height, o.bottomPadding, visibleBottom, kRoomAboveTabBar);
    list.insert<eng::Rect>(1, 1, eng::Color::clear()).setPosition(160, bottom - 0.5);
}

void RewardsView::buildCompletionPlate(eng::ScrollView& list) {
    list.insert<eng::Image>("assets/roundedBackVerde.png", 300, kPlateHeight).setPosition(160, kPlateY);
    eng::Text& done = list.insert<eng::Text>(app_.tr("Game completed"), "Bariol-Bold", 20, 280, 0,
                                             eng::TextAlign::centre, kWhite);
    done.setMaxWidth(280);
    done.setMinSize(14);
    done.setPosition(160, kPlateY - 38);
    completion_ = eng::handleOf(done);
    eng::ProgressView& bar = list.insert<eng::ProgressView>(200);
    bar.setPosition(160, kPlateY - 15);
    bar_ = eng::handleOf(bar);
    eng::Text& tips = list.insert<eng::Text>(app_.tr("Completion tips"), "Bariol", 16, 280, 0,
                                             eng::TextAlign::centre, kWhite);
    tips.setMaxWidth(280);
    tips.setMinSize(12);
    tips.setPosition(160, kPlateY + 6);
}

void RewardsView::buildBadges(eng::ScrollView& list) {
    heading(app_, list, "Your badges", kBadgesHeadingY);
    eng::Group& g = list.insert<eng::Group>();
    badges_ = eng::handleOf(g);
    struct Place {
        double x, y, size;
    };
    const Place places[] = {{60, kBadgeRow1Y, 90},
                            {160, kBadgeRow1Y, 90},
                            {260, kBadgeRow1Y, 90},
                            {110, kBadgeRow2Y, 95},
                            {210, kBadgeRow2Y, 90}};
    for (int group = 1; group <= 5; ++group) {
        const Place& p = places[group - 1];
        const std::string base = "assets/icons/rewards/badge" + std::to_string(group);
        eng::Image& earned = g.add<eng::Image>(base + ".png", p.size, p.size);
        earned.setPosition(p.x, p.y);
        earned.setVisible(false);
        g.add<eng::Image>(base + "NC.png", p.size, p.size).setPosition(p.x, p.y);
    }
}

void RewardsView::buildBooks(eng::ScrollView& list) {
    heading(app_, list, "Your books", kBooksHeadingY, 200);
    const bool on = app_.settings.flag("tipsEnabled", true);
    eng::Switch& sw =
        list.insert<eng::Switch>(app_.widgets, on, [this](eng::Switch& s) { onTipsSwitch(s.isOn()); });
    sw.setPosition(265, kBooksHeadingY + 6);
    eng::Text& label =
        list.insert<eng::Text>(tipsLabel(on, app_.tr("1 tip per period"), app_.tr("Tips off")), "Bariol", 12,
                               104, 0, eng::TextAlign::centre, eng::Color::black());
    label.setMaxWidth(104);
    label.setMinSize(9);
    label.setPosition(262, kBooksHeadingY - 20);
    tipsLabel_ = eng::handleOf(label);

    struct Book {
        const char* image;
        double width;
        double x;
        const char* which;
    };
    for (const Book& b : {Book{"assets/icons/rewards/bookFoodP.png", 158, 82, "food"},
                          Book{"assets/icons/rewards/bookExerciseP.png", 159, 238, "exercise"}}) {
        eng::Image& img = list.insert<eng::Image>(b.image, b.width * 0.95, 133 * 0.95);
        img.setPosition(b.x, kBooksY);
        img.setTapListener([this, which = b.which](const eng::TapEvent&) {
            openBook(which);
            return true;
        });
    }
}

void RewardsView::buildButtons(eng::ScrollView& list) {
    heading(app_, list, "Your achievements", kAchievementsHeadingY);
    IconButtonOptions green;
    green.image = "assets/blankBtnVerde.png";
    green.pressedImage = "assets/blankBtnVerdeDown.png";
    green.width = 130;
    green.height = 50;
    green.box = boxes::plusMinus70;
    green.sound = 2;
    IconButtonOptions list1 = green;
    list1.onRelease = [&scenes = app_.engine.scenes()] { scenes.showOverlay("showAchievements"); };
    labelledButton(app_, list, 85, kAchievementButtonsY, list1, "_Achievements", 120, 18);
    IconButtonOptions chart = green;
    chart.onRelease = [&scenes = app_.engine.scenes()] { scenes.showOverlay("grafico"); };
    labelledButton(app_, list, 235, kAchievementButtonsY, chart, "Your progress", 120, 18);

    heading(app_, list, "Your statistics", kStatisticsHeadingY, 200);
    IconButtonOptions report;
    report.image = "assets/blankGreenBtn.png";
    report.pressedImage = "assets/blankGreenBtnDown.png";
    report.width = report.height = 80;
    report.box = boxes::tileX;
    report.sound = 1;
    // The report overlay is a screen of its own; until it is part of the app the button opens nothing.
    report.onRelease = [&scenes = app_.engine.scenes()] {
        if (scenes.isRegistered("overlaySendReport")) scenes.showOverlay("overlaySendReport");
    };
    labelledButton(app_, list, 265, kStatisticsHeadingY, report, "Send report", 70, 16);

    eng::Group& stats = list.insert<eng::Group>();
    statistics_ = eng::handleOf(stats);
    const std::vector<StatLine> lines = statisticsLines(app_.settings);
    for (size_t i = 0; i < lines.size(); ++i) {
        eng::Text& t = stats.add<eng::Text>(app_.tr(lines[i].key), "Bariol", kStatSize, kStatWidth, 0,
                                            eng::TextAlign::left, eng::Color::black());
        // One line each, 25 points apart: a long one is set smaller, then shortened.
        t.setMaxWidth(kStatWidth);
        t.setMinSize(kStatMinSize);
        t.setPosition(kStatLeft + kStatWidth / 2, kFirstStatY + static_cast<double>(i) * kStatStep);
    }
}

void RewardsView::buildStatistics(eng::ScrollView&) {
    eng::Group* stats = statistics_.get();
    if (!stats) return;
    const std::vector<StatLine> lines = statisticsLines(app_.settings);
    for (size_t i = 0; i < lines.size() && i < stats->numChildren(); ++i)
        static_cast<eng::Text&>(stats->child(i)).setText(app_.tr(lines[i].key) + lines[i].value);
}

void RewardsView::completionStep() {
    const Progress p = checkProgress(app_.settingsBox);
    if (auto* t = nextAchievement_.get()) t->removeSelf();
    if (eng::ScrollView* list = list_.get()) {
        eng::Text& next =
            list->insert<eng::Text>(p.nextText, "Bariol", 15, 280, 40, eng::TextAlign::centre, kWhite);
        next.setMinSize(11);
        next.setPosition(160, kPlateY + 36);
        nextAchievement_ = eng::handleOf(next);
    }
    if (p.share > 0)
        if (auto* bar = bar_.get()) bar->setProgress(p.share);
    if (auto* t = completion_.get()) t->setText(completionText(app_.tr("Game completed"), p.share));
}

void RewardsView::onTipsSwitch(bool on) {
    app_.playSound(3);
    app_.settings.set("tipsEnabled", on);
    saveOrTell();
    if (auto* t = tipsLabel_.get())
        t->setText(tipsLabel(on, app_.tr("1 tip per period"), app_.tr("Tips off")));
}

void RewardsView::openBook(const char* which) {
    eng::SceneManager& scenes = app_.engine.scenes();
    // The tips notebook is a screen of its own; until it is part of the app the books stay shut.
    if (!scenes.isRegistered(kNotebook.name)) return;
    app_.gotoScene(kNotebook, eng::SceneEffect::slideLeft, eng::kDefaultTransitionMs, {which});
}

void RewardsView::saveOrTell() {
    if (app_.settings.save()) return;
    app_.services.alerts->show({"ForkGauge", app_.tr("Settings not saved"), {app_.tr("OK")}}, {});
}

void RewardsView::willEnter(const eng::SceneParams&) {
    showTabBar(app_, true);
    selectTab(app_, Tab::rewards);
    setTitle(app_, app_.tr("Rewards"));
    showBackButton(app_, false);
}

void RewardsView::enter(const eng::SceneParams&) {
    if (!app_.settings.flag("dedoRewards")) showFingerHint();
    slideTitle(app_, true, kTitleSlideMs);
}

void RewardsView::showFingerHint() {
    eng::ScrollView* list = list_.get();
    if (!list) return;
    eng::Group& bubble = list->insert<eng::Group>();
    bubble.setPosition(150, 240);
    bubble.add<eng::Image>("assets/bocadilloGirado.png", 295, 200);
    bubble
        .add<eng::Text>(app_.tr("Unlock badges helper"), "Bariol", 17, 220, 0, eng::TextAlign::centre,
                        eng::Color::black())
        .setPosition(-8, -14);
    // The finger lies on the screen itself: it does not scroll.
    eng::Image& finger = view().add<eng::Image>("assets/dedoScroll.png", 153 * 0.6, 239 * 0.6);
    finger.setPosition(290, 400);
    eng::Handle<eng::Group> b = eng::handleOf(bubble);
    // Owned by the scene and kept out of the stash: a visit cut short leaves the hint to be shown
    // again next time.
    transitionTo(finger, {.time = 3000, .y = 150, .onComplete = [this, b](eng::Handle<eng::Node> f) {
                              app_.settings.set("dedoRewards", true);
                              saveOrTell();
                              if (eng::Node* n = f.get()) transitionTo(*n, {.time = 1000, .alpha = 0.0});
                              if (eng::Group* g = b.get()) transitionTo(*g, {.time = 1000, .alpha = 0.0});
                          }});
}

void RewardsView::exit() {
    slideTitle(app_, false, 0);
    setTitle(app_, "");
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
    if (auto* list = list_.get()) list->removeSelf();
}

void RewardsView::overlayBegan(const std::string&) {
    showTabBar(app_, false);
    slideTitle(app_, false, 0);
}

void RewardsView::overlayEnded(const std::string&) {
    showTabBar(app_, true);
    slideTitle(app_, true, kTitleSlideMs);
}

}  // namespace fg
