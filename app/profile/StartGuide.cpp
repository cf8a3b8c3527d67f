/*
 * Builds a scrolling guide between two fixed title plates, with a finger that keeps showing the
 * scroll gesture until the page is moved. Scroll events reach pageMoved(), which stops the finger
 * from returning and pops each picture in or shrinks it by comparing the offset with its
 * threshold. The button at the end of the page stores the consent and opens the profile entry. The
 * flags moved_ and leaving_ end the hint's loop, which otherwise starts itself again from its own
 * fade.
 */
#include "app/profile/StartGuide.h"

#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {

constexpr double kPageTop = 80, kPageHeight = 320, kTextWidth = 290;
constexpr double kHintStartX = 250, kHintStartY = 370, kHintRise = 250;
constexpr int64_t kHintRiseMs = 4000, kHintFadeMs = 500;

struct PageImage {
    const char* path;
    double y;  // centre, in the page's content
};
// The order ties each picture to the threshold and the shown_ flag of the same index, so the
// arrays must change together.
constexpr PageImage kImages[] = {
    {"assets/chapaFGlove.png", 280}, {"assets/chapaFGcalc.png", 715}, {"assets/chapaFGtrofeo.png", 1040}};

struct PageText {
    const char* key;
    double top;
    double size;
};
constexpr PageText kTexts[] = {{"Start guide text 1", 40, 22},
                               {"Start guide text 2", 370, 22},
                               {"Start guide text 3", 800, 22},
                               {"Start guide text 4", 1150, 22},
                               {"Disclaimer text", 1400, 18}};

// A white title on a plate, both centred on (x, y).
eng::Group& titlePlate(App& app, eng::Group& parent, const char* image, const char* key, double size,
                       double y) {
    eng::Group& g = parent.add<eng::Group>();
    g.setPosition(160, y);
    g.add<eng::Image>(image, 320, 50);
    g.add<eng::Text>(app.tr(key), "Bariol-Light", size, eng::Color::white());
    return g;
}

}  // namespace

void StartGuide::create(const eng::SceneParams&) {
    view().add<eng::Rect>(320, 480, eng::Color::white()).setPosition(160, 240);
    buildPage();
    buildHeader();
    startScrollHint();
}

void StartGuide::buildHeader() {
    eng::Group& welcome =
        titlePlate(app_, view(), "assets/roundedBackLila.png", "Start guide welcome", 24, 40);
    // Starts with its centre at -160, so the 320 wide plate is just off the left edge and slides
    // in from there.
    welcome.setX(-160);
    app_.stashedTransition(welcome, {.time = 500, .easing = eng::Easing::outQuad, .x = 160.0});
    titlePlate(app_, view(), "assets/roundedBackVerde.png", "Start guide", 36, 440);
}

void StartGuide::buildPage() {
    eng::ScrollViewOptions o;
    o.left = 0;
    o.top = kPageTop;
    o.width = 320;
    o.height = kPageHeight;
    o.bottomPadding = 100;
    o.maskFile = "assets/mask-320x366.png";
    o.listener = [this](const eng::ScrollEvent& e) {
        if (e.phase != eng::ScrollEvent::Phase::moved) return;
        if (eng::ScrollView* p = page_.get()) pageMoved(p->contentY());
    };
    eng::ScrollView& page = view().add<eng::ScrollView>(app_.widgets, o);
    page_ = eng::handleOf(page);

    for (const PageText& t : kTexts) {
        auto& text = page.insert<eng::EmbossedText>(app_.tr(t.key), "Bariol", t.size, kTextWidth, 0,
                                                    eng::TextAlign::centre, eng::Color::black());
        // Converts the wished top edge into a centre, so a translation that wraps to more lines
        // grows downwards only.
        text.setPosition(160, t.top + text.height() / 2);
    }
    for (size_t i = 0; i < 3; ++i) {
        eng::Image& img = page.insert<eng::Image>(kImages[i].path, 165, 154);
        img.setPosition(160, kImages[i].y);
        img.setScale(kHiddenScale, kHiddenScale);
        images_[i] = img.handle();
    }
    page.insert<eng::Image>("assets/roundedBackVerde.png", 320, 10).setPosition(160, 1350);

    eng::ButtonOptions b;
    b.label = app_.tr("Agree");
    b.font = "nevis";
    b.fontSize = 24;
    b.defaultFile = "assets/blankBtnVerde.png";
    b.overFile = "assets/blankBtnVerdeDown.png";
    b.width = 200;
    b.height = 60;
    b.onRelease = [this](eng::Button&) { agree(); };
    page.insert<eng::Button>(app_.widgets, b).setPosition(160, 2010);
}

// One round lasts 4.5 s: the finger rises from 370 to 120, fades and is removed, and the end of
// the fade calls this method again. Each round adds a new image, so the old one has to go first.
void StartGuide::startScrollHint() {
    eng::Image& finger = view().add<eng::Image>("assets/dedoScroll.png", 153, 239);
    finger.setPosition(kHintStartX, kHintStartY);
    eng::TransitionSpec rise{.time = kHintRiseMs, .y = kHintStartY - kHintRise};
    rise.onComplete = [this](eng::Handle<eng::Node> h) {
        eng::Node* f = h.get();
        if (!f) return;
        eng::TransitionSpec fade{.time = kHintFadeMs, .alpha = 0.0};
        fade.onComplete = [this](eng::Handle<eng::Node> gone) {
            if (eng::Node* n = gone.get()) n->removeSelf();
            // Again from the bottom until the user has moved the page once.
            if (!moved_ && !leaving_) startScrollHint();
        };
        app_.stashedTransition(*f, std::move(fade));
    };
    app_.stashedTransition(finger, std::move(rise));
}

// Runs on every movement, so shown_ limits the animations to the moments a threshold is crossed.
// At offset -400 the first two pictures are in (-400 is below -15 and -350) and the third, at
// -700, is still small; scrolling back to -300 shrinks the second again.
void StartGuide::pageMoved(double offset) {
    moved_ = true;
    for (size_t i = 0; i < 3; ++i) {
        eng::Node* img = images_[i].get();
        if (!img) continue;
        const bool reached = offset <= kPopThresholds[i];
        if (reached && !shown_[i]) {
            shown_[i] = true;
            pulse(app_, *img, kPulseForm);
        } else if (!reached && shown_[i]) {
            shown_[i] = false;
            shrinkToTenth(app_, *img);
        }
    }
}

void StartGuide::agree() {
    // A second tap while the scene slides away must not start another change.
    if (agreed_) return;
    agreed_ = true;
    app_.settings.set("disclaimer", true);
    app_.settings.save();
    app_.gotoScene("enterUserData", eng::SceneEffect::slideLeft, 400);
}

void StartGuide::enter(const eng::SceneParams&) {
    showTabBar(app_, false);
    showBackButton(app_, false);
    showTag(app_, false);
}

void StartGuide::exit() {
    // Set before the transitions are cancelled and the view cleared, so that a fade ending from
    // here on starts no new finger.
    leaving_ = true;
    showTabBar(app_, true);
    showTag(app_, true);
    app_.cancelAllTransitions();
    view().clear();
}

}  // namespace fg
