// The long panels of help and credits: manual, FAQ, acknowledgments and disclaimer.
#include "app/more/Acknowledgments.h"
#include "app/more/MoreLook.h"
#include "app/more/MoreView.h"

namespace fg {

using more::Header;

namespace {

constexpr int64_t kToTopMs = 1200;
constexpr double kTextLeft = 10, kTextWidth = 300;
// One height per FAQ text, in the order of the keys in openFaq(); the tops come from
// more::faqPlaces() by language.
constexpr std::array<double, 4> kFaqHeights = {850, 1000, 830, 1000};

// A block of text whose box has its top left corner at (left, top).
template <class T = eng::EmbossedText>
T& textBox(eng::Group& g, const std::string& text, const char* font, double size, double top, double height,
           eng::Color color = eng::Color::black(), eng::TextAlign align = eng::TextAlign::left,
           double left = kTextLeft, double width = kTextWidth) {
    T& t = g.add<T>(text, font, size, width, height, align, color);
    // Nodes are placed by their centre, so the corner is turned into one: left 10, width 300, top
    // 170 and height 500 give (160, 420).
    t.setPosition(left + width / 2, top + height / 2);
    return t;
}

void plate(eng::Group& g, const char* file, double width, double height, double x, double y) {
    g.add<eng::Image>(file, width, height).setPosition(x, y);
}

}  // namespace

// The plate starts left of its place and slides in with the two words; all three use the same
// easing, so they arrive as one.
void MoreView::logo(eng::Group& panel) {
    eng::Image& plateImage = panel.add<eng::Image>("assets/fondoLilaLogo.png", 276, 90);
    plateImage.setPosition(-70, 120);
    app_.stashedTransition(plateImage, {.easing = eng::Easing::outExpo, .x = 135});
    // The two halves of the name sit side by side on the plate, a little apart: placed from
    // the font's own widths, so that a wider face never runs one into the other.
    constexpr double kGap = 12, kPlateCentre = 135;
    eng::Text& fork = panel.add<eng::Text>("Fork", "Bariol-Light", 46, eng::Color::white());
    eng::Text& gauge = panel.add<eng::Text>("Gauge", "Bariol-Light", 46, kGaugeGreen);
    const eng::Size f = fork.measured(), g = gauge.measured();
    // With widths of 80 and 100 the name takes 192 including the gap, so it starts at 135 - 96 =
    // 39; the words' centres end at 79 and 181.
    const double left = kPlateCentre - (f.width + kGap + g.width) / 2;
    fork.setPosition(-110 + f.width / 2, 97 + f.height / 2);
    gauge.setPosition(-25 + g.width / 2, 97 + g.height / 2);
    app_.stashedTransition(fork, {.easing = eng::Easing::outExpo, .x = left + f.width / 2});
    app_.stashedTransition(gauge, {.easing = eng::Easing::outExpo, .x = left + f.width + kGap + g.width / 2});
}

// The tap acts on the shared scroller rather than on the panel, taking 1.2 seconds to the top.
void MoreView::backToTopButton(eng::Group& panel, double y, const std::string& label) {
    eng::Image& image = panel.add<eng::Image>("assets/blankBtnVerde.png", 200, 60);
    image.setPosition(160, y);
    image.setTapListener([this](const eng::TapEvent&) {
        if (auto* s = scroller_.get()) s->scrollToPosition(0, kToTopMs);
        return true;
    });
    eng::Text& t = panel.add<eng::Text>(label, "Bariol", 24, kMenuBlue);
    // A longer translation shrinks to fit 180 of the plate's 200, down to 14 points.
    fitOneLine(t, 180, 14);
    t.setPosition(160, y);
}

void MoreView::openManual() {
    // openPanel() comes first, since it unlocks the scroller and clears the submenu away.
    // newPanelGroup() then gives the group, which is filled before its timer puts it into the
    // scroller. The other panels here follow the same order.
    openPanel(Header::general, Panel::manual);
    eng::Group& panel = newPanelGroup();
    logo(panel);
    textBox(panel, app_.tr("Manual1"), "Bariol", 16, 170, 500);
    textBox(panel, app_.tr("Manual2"), "Bariol", 16, 600, 500);
    panel.add<eng::Image>(app_.tr("Nutrition label picture"), 315, 265).setPosition(160, 1250);
    textBox(panel, app_.tr("Manual3"), "Bariol", 16, 1400, 700);
    textBox(panel, app_.tr("Manual4"), "Bariol", 16, 1600, 800);
    backToTopButton(panel, 2350, app_.tr("Go back to top"));
}

void MoreView::openFaq() {
    openPanel(Header::general, Panel::faq);
    eng::Group& panel = newPanelGroup();
    logo(panel);
    // Read from the settings with "en" as the fallback; a language without places of its own gets
    // the default ones.
    const more::FaqPlaces places = more::faqPlaces(app_.settings.text("userDefinedLanguage", "en"));
    const char* keys[] = {"FAQ Manual", "FAQ Manual2", "FAQ Manual3", "FAQ Manual4"};
    for (size_t i = 0; i < 4; ++i)
        textBox(panel, app_.tr(keys[i]), "Bariol", 16, places.textTops[i], kFaqHeights[i]);
    backToTopButton(panel, places.buttonY, "Ir arriba");
}

void MoreView::openAcknowledgments() {
    // The panel is laid out by hand from top to bottom. Each plate is added before the text that
    // belongs on it, because later children are drawn over earlier ones.
    openPanel(Header::about, Panel::acknowledgments);
    eng::Group& panel = newPanelGroup();
    const eng::Color white = eng::Color::white();

    plate(panel, "assets/roundedBackVerde.png", 154, 44, 82, 100);
    plate(panel, "assets/roundedBackVerde.png", 154, 44, 238, 100);
    textBox(panel, app_.tr("Text1Ack"), "Bariol", 18, 90, 30, white, eng::TextAlign::centre);

    plate(panel, "assets/blankLilaBig.png", 290, 88, 160, 165);
    textBox(panel, std::string(kDeveloperName) + "\n" + kDeveloperHandle, "Bariol", 20, 140, 50, white,
            eng::TextAlign::centre);

    plate(panel, "assets/blankVerdeBig.png", 290, 78, 160, 262);
    textBox(panel, app_.tr("Text2Ack"), "Bariol", 24, 232, 64, white, eng::TextAlign::centre, 20, 280);

    plate(panel, "assets/roundedBackLila.png", 354, 244, 160, 410);
    textBox(panel, app_.tr("Text3Ack"), "Bariol", 20, 300, 220, white, eng::TextAlign::centre);

    plate(panel, "assets/blankVerdeBig.png", 310, 78, 160, 640);
    textBox(panel, app_.tr("Text4Ack"), "Bariol", 20, 611, 58, white, eng::TextAlign::centre);

    // Rows are 26 apart from 710, and the artwork starts at 900, so seven names fit; an eighth
    // would begin at 892 and run into it.
    double y = 710;
    for (const char* name : kThanked) {
        eng::Text& t = panel.add<eng::Text>(name, "Bariol", 20, eng::Color::black());
        fitOneLine(t, kTextWidth, 12);
        t.setPosition(160, y + 12);
        y += 26;
    }

    // The artwork in two columns: the work and its authors, then where it comes from and its licence.
    y = 900;
    auto line = [&panel](const std::string& text, double size, double left, double width, double top) {
        eng::Text& t = panel.add<eng::Text>(text, "Bariol", size, eng::Color::black());
        fitOneLine(t, width, 8);
        // Anchored by its top left corner, unlike the texts above, so lines of different widths
        // and shrunk sizes share a left edge.
        t.setAnchorFraction(0, 0);
        t.setPosition(left, top);
    };
    // Each credit takes 52, and the plate below begins at 1170, so five rows fit, the last ending
    // at 1160.
    for (const Credit& c : kArtworkCredits) {
        line(c.work, 14, 10, 140, y);
        line(c.author, 12, 10, 140, y + 20);
        line(c.site, 12, 155, 160, y);
        line(c.licence, 12, 155, 160, y + 20);
        y += 52;
    }

    plate(panel, "assets/blankLilaBig.png", 300, 80, 160, 1210);
    textBox(panel, app_.tr("Thank you"), "Bariol-Light", 36, 1185, 50, white, eng::TextAlign::centre);

    // The software the app is built on, one line each.
    y = 1280;
    for (const Credit& c : kSoftwareCredits) {
        eng::Text& t = panel.add<eng::Text>(std::string(c.work) + " · " + c.author + " · " + c.licence,
                                            "Bariol", 14, eng::Color::black());
        fitOneLine(t, kTextWidth, 9);
        t.setPosition(160, y + 9);
        y += 20;
    }

    backToTopButton(panel, 1620, app_.tr("Go to top"));
    panel.add<eng::Image>("assets/catEatingLow.png", 320, 226).setPosition(160, 3360);

    // The rest is the one-time scroll hint, skipped once its flag is stored.
    if (app_.settings.flag("dedoAcknowledgments")) return;
    // The finger stays on the screen, not in the panel, and runs to its end even when the panel
    // or the tab is left: its flag is set only once the hint has been seen.
    eng::Image& finger = app_.engine.scenes().stage().add<eng::Image>("assets/dedoScroll.png", 153, 239);
    finger.setPosition(300, 400);
    // The callbacks take app and no this, because they may run after the view is gone. For the
    // same reason the engine runs the move, not stashedTransition(), whose transitions exit()
    // cancels.
    App& app = app_;
    app.engine.transitionTo(finger, {.time = 2000, .y = 150, .onComplete = [&app](eng::Handle<eng::Node> h) {
                                         app.settings.set("dedoAcknowledgments", true);
                                         if (!app.settings.save()) tellNotSaved(app);
                                         // The flag is stored even if the finger has gone
                                         // meanwhile; only the fade needs the node.
                                         eng::Node* n = h.get();
                                         if (!n) return;
                                         app.engine.transitionTo(
                                             *n, {.alpha = 0.0, .onComplete = [](eng::Handle<eng::Node> f) {
                                                      if (auto* node = f.get()) node->removeSelf();
                                                  }});
                                     }});
}

void MoreView::openDisclaimer() {
    openPanel(Header::about, Panel::disclaimer);
    eng::Group& panel = newPanelGroup();
    eng::EmbossedText& t = panel.add<eng::EmbossedText>(app_.tr("Disclaimer text"), "Bariol", 18, 300, 1000);
    t.setPosition(10 + 150, 90 + 500);
}

}  // namespace fg
