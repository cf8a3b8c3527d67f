#include "app/logging/OverlayNewFoodHelp.h"

#include "app/ui/Chrome.h"
#include "engine/display/Rect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace fg {

namespace {

using eng::Color;

// The texts are laid from their tops in boxes 850 points high; the page's full height is where
// the last box ends, and scrolling stops just below the button, that much short of it.
constexpr double kTextBoxHeight = 850;
constexpr double kTextTops[] = {100, 900, 1120};
constexpr const char* kTextKeys[] = {"TextHelpFGS1", "TextHelpFGS2", "TextHelpFGS3"};
constexpr double kFullHeight = 1120 + kTextBoxHeight;
constexpr double kShortBy = 470, kShortByTall = 530;

}  // namespace

void OverlayNewFoodHelp::create(const eng::SceneParams&) {
    const eng::Letterbox& screen = app_.engine.screen();
    const bool tall = screen.pixelHeight() == 1136;
    // The overlay covers the whole screen. The scroll view alone would not: its mask keeps a dark
    // frame 4 points wide (a mask is clamped to its border) and it stops at the letterbox bands.
    eng::Rect& sheet = view().add<eng::Rect>(screen.screenWidth(), screen.screenHeight(), Color::white());
    sheet.setPosition(screen.screenOriginX() + screen.screenWidth() / 2,
                      screen.screenOriginY() + screen.screenHeight() / 2);
    eng::ScrollViewOptions o;
    o.width = 320;
    o.height = 480;
    o.maskFile = "assets/mask-320x681.png";
    o.background = Color::white();
    o.scrollHeight = kFullHeight - (tall ? kShortByTall : kShortBy);
    auto& scroll = view().add<eng::ScrollView>(app_.widgets, o);

    scroll.insert<eng::Image>("assets/roundedBackLila.png", 320, 50).setPosition(160, 25);
    scroll.insert<eng::Text>(app_.tr("How to register a meal?"), "Bariol-Light", 20, Color::white())
        .setPosition(160, 25);
    // drawn per language, in the words the New food steps ask for
    scroll.insert<eng::Image>(app_.tr("Nutrition label picture"), 315, 265).setPosition(160, 740);
    for (size_t i = 0; i < 3; ++i) {
        // Sized to the text itself, so only the button bounds the page.
        auto& t = scroll.insert<eng::EmbossedText>(app_.tr(kTextKeys[i]), "Bariol", 16, 300, 0,
                                                   eng::TextAlign::left, Color::black());
        t.setAnchorFraction(0.5, 0);
        t.setPosition(160, kTextTops[i]);
    }

    eng::ButtonOptions b;
    b.label = app_.tr("Understood!");
    b.font = "Bariol-Light";
    b.fontSize = 24;
    b.labelColor = Color::rgb255(0, 122, 255);
    b.defaultFile = "assets/blankBtnVerde.png";
    b.overFile = "assets/blankBtnVerdeDown.png";
    b.width = 200;
    b.height = 60;
    App* app = &app_;
    b.onRelease = [app](eng::Button&) {
        app->playSound(4);
        app->engine.scenes().hideOverlay();
        showBackButton(*app, true);
    };
    scroll.insert<eng::Button>(app_.widgets, b).setPosition(160, 1420);
}

void OverlayNewFoodHelp::enter(const eng::SceneParams&) {
    showBackButton(app_, false);
    // The chrome lies above overlays: its parked tag would show over the page (at the top edge, and
    // whole in the band of a tall screen). The New food screen shows it again when the overlay goes.
    showTagAndTitle(app_, false);
}

}  // namespace fg
