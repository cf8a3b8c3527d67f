#include "app/rewards/ShowAchievements.h"

#include <algorithm>

#include "app/core/Format.h"
#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/native/KeyValueBox.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {
constexpr int kAchievementCount = 40;
constexpr double kFirstRowY = 120, kRowStep = 70;
// A long name wraps within its row; beyond three lines it is set smaller.
constexpr double kRowTextHeight = 60;
constexpr double kListContentHeight = 512;
constexpr double kBackgroundHeight = 3000;
constexpr double kTopButtonY = 2950;
constexpr int kTallScreenPixels = 800;
constexpr double kTallExtraHeight = 200, kTallBottomPadding = 150, kShortBottomPadding = 100;
constexpr int64_t kRibbonDelayMs = 500, kRibbonSlideMs = 400, kScrollUpMs = 1200;
constexpr double kRibbonStartX = 360, kRibbonEndX = 280, kTopLineY = 32;
}  // namespace

double achievementRowY(int n) {
    return kFirstRowY + kRowStep * (n - 1);
}

std::string achievementIcon(int n, bool completed) {
    return completed ? "assets/icons/achievements/A" + std::to_string(n) + ".png"
                     : "assets/achievementNotCompleted.png";
}

void ShowAchievements::create(const eng::SceneParams&) {
    const eng::Letterbox& screen = app_.engine.screen();
    const bool tall = screen.pixelHeight() > kTallScreenPixels;
    eng::ScrollViewOptions o;
    // On the stage: a list shows nothing in the letterbox bands of a taller screen, so one laid
    // from the screen's top edge would hide its Back button there. Never taller than the stage
    // either, so that the last row and "Ir arriba" can be scrolled into sight on every screen.
    o.left = 0;
    o.top = 0;
    o.width = 320;
    o.height = std::min(tall ? kListContentHeight + kTallExtraHeight : kListContentHeight,
                        std::min(screen.screenHeight(), eng::Letterbox::kContentHeight));
    o.scrollHeight = kListContentHeight;
    o.bottomPadding = tall ? kTallBottomPadding : kShortBottomPadding;
    o.maskFile = "assets/mask-320x681.png";
    eng::ScrollView& list = view().add<eng::ScrollView>(app_.widgets, o);
    list_ = eng::handleOf(list);
    list.insert<eng::Rect>(320, kBackgroundHeight, eng::Color::white())
        .setPosition(160, kBackgroundHeight / 2);

    eng::ButtonOptions back;
    back.label = app_.tr("Back");
    back.font = "Bariol";
    back.fontSize = 20;
    back.defaultFile = "assets/blankBtnVerde.png";
    back.overFile = "assets/blankBtnVerdeDown.png";
    back.width = 100;
    back.height = 40;
    back.onRelease = [&app = app_](eng::Button&) {
        app.playSound(6);
        app.engine.scenes().hideOverlay(eng::OverlayHide::immediately);
    };
    list.insert<eng::Button>(app_.widgets, back).setPosition(60, kTopLineY);

    // The count ribbon waits beyond the right edge and slides in; hidden first, nothing moves.
    eng::Group& ribbon = list.insert<eng::Group>();
    ribbon.setPosition(kRibbonStartX, kTopLineY);
    ribbon.add<eng::Image>("assets/ribbonLilaBack.png", 100, 45);
    ribbon
        .add<eng::Text>(formatShortest(app_.settings.number("nAchievements")) + "/40", "Bariol-Light", 26,
                        eng::Color::white())
        .setPosition(6, 0);
    eng::Handle<eng::Group> r = eng::handleOf(ribbon);
    after(kRibbonDelayMs, [this, r] {
        if (eng::Group* g = r.get())
            transitionTo(*g, {.time = kRibbonSlideMs, .easing = eng::Easing::inOutQuad, .x = kRibbonEndX});
    });

    const nlohmann::json* records = app_.settingsBox.find("achievements");
    for (int n = 1; n <= kAchievementCount; ++n) {
        const nlohmann::json* rec = nullptr;
        if (records && records->is_array() && records->size() >= static_cast<size_t>(n))
            rec = &(*records)[static_cast<size_t>(n - 1)];
        const bool done = rec && rec->is_object() && rec->value("isCompleted", false) == true;
        std::string name;
        if (rec && rec->is_object() && rec->contains("name") && (*rec)["name"].is_string())
            name = (*rec)["name"].get<std::string>();
        const double y = achievementRowY(n);
        list.insert<eng::Image>(achievementIcon(n, done), 60, 60).setPosition(45, y);
        eng::Text& t = list.insert<eng::Text>(std::to_string(n) + ": " + name, "Bariol", 14, 200,
                                              kRowTextHeight, eng::TextAlign::left, eng::Color::black());
        t.setMinSize(11);
        t.setPosition(95 + 100, y);
    }

    eng::ButtonOptions top;
    top.label = "Ir arriba";  // the same text in every language
    top.font = "Bariol";
    top.fontSize = 22;
    top.defaultFile = "assets/blankBtnVerde.png";
    top.overFile = "assets/blankBtnVerdeDown.png";
    top.width = 200;
    top.height = 60;
    top.onRelease = [l = list_](eng::Button&) {
        if (eng::ScrollView* v = l.get()) v->scrollToPosition(0, kScrollUpMs);
    };
    list.insert<eng::Button>(app_.widgets, top).setPosition(160, kTopButtonY);
}

}  // namespace fg
