/*
 * Builds the More tab and runs its menu. create() makes the scroller, then the widgets, headers,
 * items and language buttons, hidden except for the headers; later taps move, shrink, show and
 * hide them. A tap goes through more::headerTap() or more::itemActs(), which read where buttons
 * rest, so the positions are the menu's state and a slide must end exactly on its mark.
 * openPanel() and newPanelGroup() prepare a panel, tapBack() starts its removal, and finishBack()
 * completes it once the scroller is at the top.
 */
#include "app/more/MoreView.h"

#include "app/more/MoreLook.h"
#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "app/ui/TitleSlide.h"

namespace fg {

using more::Gate;
using more::Header;

namespace {

constexpr double kScrollerTop = 110;
constexpr double kScrollArea = 3000;
// The back button stands at 30, or at 10 over the language buttons: the first of those is 40 high
// at 70 and so begins at 50, which a 60 high button at 30 would overlap, reaching 60.
constexpr double kBackY = 30, kBackLanguageY = 10;
constexpr int64_t kHeaderSlideMs = 200;
constexpr int64_t kShrinkMs = 100;
constexpr int64_t kBackScrollMs = 50;
constexpr int64_t kPanelDelayMs = 1;

const char* const kIconDir = "assets/icons/more buttons/";
std::string icon(const char* name) {
    return std::string(kIconDir) + name + " icon.png";
}

}  // namespace

// --- building --------------------------------------------------------------------------------

eng::Group& MoreView::menuButton(const std::string& label, const std::string& iconFile, double y,
                                 double height, const std::string& plate, double width) {
    // Needs scroller_ to be set, which create() does before it builds any button.
    eng::ScrollView& scroller = *scroller_.get();
    eng::Group& g = scroller.insert<eng::Group>();
    g.setPosition(160, y);
    // The plate must go in first: callers put their tap listener on child(0).
    g.add<eng::Image>(plate, width, height);
    if (!iconFile.empty()) g.add<eng::Image>(iconFile, 30, 30).setPosition(-width / 2 + 28, 0);
    if (!label.empty()) {
        eng::Text& t = g.add<eng::Text>(label, "Bariol", 24, kMenuBlue);
        fitOneLine(t, width - 70, 14);
        t.setPosition(18, 0);
    }
    return g;
}

void MoreView::create(const eng::SceneParams&) {
    eng::ScrollViewOptions o;
    o.left = 0;
    o.top = kScrollerTop;
    o.width = 320;
    o.height = eng::Letterbox::kContentHeight - 2 * eng::TabBar::kHeight;
    o.scrollHeight = kScrollArea;
    o.maskFile = "assets/mask-320x446.png";
    eng::ScrollView& scroller = view().add<eng::ScrollView>(app_.widgets, o);
    // While locked, the menu cannot be scrolled; openPanel() unlocks it for the long panels and
    // finishBack() locks it again. Gate::scrollLocked reads the same lock.
    scroller.setIsLocked(true);
    scroller_ = eng::handleOf(scroller);

    buildWidgets();
    buildHeaders();
    buildItems();
    buildLanguageButtons();
}

void MoreView::buildWidgets() {
    // Takes the top left corner and adds half the switch's size, as nodes are placed by their
    // centres. The switches and the slider are made once and belong to view(), so they do not
    // scroll with the menu and do not go with a panel group; the panels show them when needed.
    auto sw = [this](double left, double top, bool on, void (MoreView::*handler)(eng::Switch&)) {
        eng::Switch& s = view().add<eng::Switch>(app_.widgets, on,
                                                 [this, handler](eng::Switch& w) { (this->*handler)(w); });
        s.setPosition(left + eng::Switch::kWidth / 2, top + eng::Switch::kHeight / 2);
        s.setVisible(false);
        return eng::handleOf(s);
    };
    notificationsSwitch_ = sw(20, 210, app_.settings.flag("notifications"), &MoreView::switchNotifications);
    resetSwitch_ = sw(130, 270, false, &MoreView::switchReset);
    soundsSwitch_ = sw(20, 270, app_.settings.flag("sounds"), &MoreView::switchSounds);
    eng::Slider& slider = view().add<eng::Slider>(app_.widgets, kSliderWidth, kSliderDefault,
                                                  [this](eng::Slider& s, eng::Slider::Phase) { slide(s); });
    slider.setPosition(30 + kSliderWidth / 2, 210 + 14);
    slider.setVisible(false);
    volumeSlider_ = eng::handleOf(slider);
}

void MoreView::buildHeaders() {
    // Each header's title key and icon, in the order of more::kHeaders.
    struct HeaderLook {
        const char* key;
        std::string icon;
    };
    const std::array<HeaderLook, 4> looks = {{{"General", icon("general")},
                                              {"Account", "assets/icons/tabIconMore-down.png"},
                                              {"Support", icon("support")},
                                              {"About", icon("about")}}};
    for (Header h : more::kHeaders) {
        const HeaderLook& s = looks[static_cast<size_t>(h)];
        eng::Group& g =
            menuButton(app_.tr(s.key), s.icon, more::headerHomeY(h), 60, "assets/blankBtnLila.png");
        g.child(0).setTapListener([this, h](const eng::TapEvent&) {
            tapHeader(h);
            return true;
        });
        headers_[static_cast<size_t>(h)] = eng::handleOf(g);
    }
}

void MoreView::addItem(Items& into, const std::string& label, const std::string& iconFile, double y,
                       double height, Gate gate, std::function<void()> action) {
    eng::Group& g = menuButton(label, iconFile, y, height);
    g.setVisible(false);
    shrinkToTenth(app_, g);
    into.push_back({eng::handleOf(g), y, gate, std::move(action)});
    // `into` must be one of the lists in items_, since its number is found by subtracting
    // addresses. The listener keeps list and index rather than a reference, because the next
    // push_back() may move the items.
    const size_t list = static_cast<size_t>(&into - items_.data()), index = into.size() - 1;
    g.child(0).setTapListener([this, list, index](const eng::TapEvent&) {
        tapItem(items_[list][index]);
        return true;
    });
}

void MoreView::addIcon(Items& into, const std::string& image, double x, double y,
                       std::function<void()> action) {
    eng::Group& g = scroller_.get()->insert<eng::Group>();
    g.setPosition(x, y);
    g.add<eng::Image>(image, 50, 50);
    g.setVisible(false);
    shrinkToTenth(app_, g);
    into.push_back({eng::handleOf(g), y, Gate::atHome, std::move(action)});
    const size_t list = static_cast<size_t>(&into - items_.data()), index = into.size() - 1;
    g.child(0).setTapListener([this, list, index](const eng::TapEvent&) {
        tapItem(items_[list][index]);
        return true;
    });
}

void MoreView::buildItems() {
    Items& general = itemsOf(Header::general);
    addItem(general, app_.tr("Manual"), icon("manual"), 80, 60, Gate::scrollLocked, [this] { openManual(); });
    addItem(general, app_.tr("FAQ"), icon("faq"), 150, 60, Gate::scrollLocked, [this] { openFaq(); });
    addItem(general, app_.tr("Check %"), icon("about"), 220, 60, Gate::always, [this] { checkFood(); });

    Items& account = itemsOf(Header::account);
    // The number is the item's place in this list, here 0 and below 4 for the reset, and must
    // change with the order of the calls. The panel gets the stored item itself, since openPanel()
    // compares addresses.
    addItem(account, app_.tr("Reminders"), icon("daily"), 75, 50, Gate::atHome,
            [this] { openReminders(itemsOf(Header::account)[0]); });
    addItem(account, app_.tr("Language"), icon("web"), 130, 50, Gate::atHome, [this] { openLanguage(); });
    addItem(account, app_.tr("Sounds"), icon("sounds"), 185, 50, Gate::atHome, [this] { openSounds(); });
    addItem(account, app_.tr("Recalculate %"), icon("recalculate"), 240, 50, Gate::atHome,
            [this] { recalculate(); });
    addItem(account, app_.tr("Reset progress"), icon("reset"), 295, 50, Gate::atHome,
            [this] { openReset(itemsOf(Header::account)[4]); });

    Items& support = itemsOf(Header::support);
    addItem(support, app_.tr("Rate this app"), icon("rate"), 100, 60, Gate::atHome, [this] { rateApp(); });
    addItem(support, app_.tr("Contact us"), icon("contact"), 170, 60, Gate::atHome, [this] { contactUs(); });
    addItem(support, app_.tr("Tell a friend"), icon("tell"), 240, 60, Gate::atHome,
            [this] { tellAFriend(); });

    Items& about = itemsOf(Header::about);
    addItem(about, "ForkGauge web", icon("web"), 100, 60, Gate::atHome,
            [this] { openPage(app_.config.webPage); });
    addItem(about, app_.tr("Acknowledgments"), icon("acknowledgments"), 170, 60, Gate::scrollLocked,
            [this] { openAcknowledgments(); });
    addItem(about, app_.tr("Disclaimer"), icon("disclaimer"), 240, 60, Gate::scrollLocked,
            [this] { openDisclaimer(); });
    const more::SocialPlaces social = more::socialPlaces(app_.engine.screen().pixelHeight());
    addIcon(about, "assets/icons/twitterIcon.png", social.twitterX, social.twitterY,
            [this] { openPage(app_.config.twitterPage); });
    addIcon(about, "assets/icons/facebookIcon.png", social.facebookX, social.facebookY,
            [this] { openPage(app_.config.facebookPage); });

    // The one back button is kept out of items_, so opening a submenu does not show it;
    // openPanel() does.
    eng::Group& back = menuButton(app_.tr("Back"), icon("back"), kBackY, 60, "assets/blankBtnLila.png");
    back.setVisible(false);
    shrinkToTenth(app_, back);
    back.child(0).setTapListener([this](const eng::TapEvent&) {
        tapBack();
        return true;
    });
    back_ = eng::handleOf(back);
}

void MoreView::buildLanguageButtons() {
    for (const more::LanguageButton& b : more::kLanguageButtons) {
        eng::Group& g = menuButton(b.label, icon("acknowledgments"), b.y, 40);
        g.setVisible(false);
        shrinkToTenth(app_, g);
        // b refers to an element of the constant table, which lives as long as the program, so the
        // reference may be kept.
        g.child(0).setTapListener([this, &b](const eng::TapEvent&) {
            chooseLanguage(b);
            return true;
        });
        languageButtons_.push_back(eng::handleOf(g));
    }
}

// --- scene events ------------------------------------------------------------------------------

void MoreView::willEnter(const eng::SceneParams&) {
    showTabBar(app_, true);
    selectTab(app_, Tab::more);
    setTitle(app_, app_.tr("Options"));
    showBackButton(app_, false);
}

void MoreView::enter(const eng::SceneParams&) {
    slideTitle(app_, true, 300);
}

void MoreView::exit() {
    slideTitle(app_, false, 0);
    // Timers and transitions are cancelled before the nodes go, so that none of them still runs on
    // a view being left. Objects added straight to view() are then taken away without animation.
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
    if (auto* s = scroller_.get()) s->removeSelf();
    app_.engine.clearTextInput();
    removeReminderObjects(false);
    removeSoundLabels();
    rating_.reset();
}

// --- the menu ----------------------------------------------------------------------------------

bool MoreView::scrollLocked() const {
    const eng::ScrollView* s = scroller_.get();
    return s && s->isLocked();
}

void MoreView::slideTo(eng::Node& node, double y, int64_t ms, bool hideAtEnd) {
    eng::TransitionSpec t{.time = ms, .y = y};
    if (hideAtEnd)
        t.onComplete = [](eng::Handle<eng::Node> h) {
            if (auto* n = h.get()) n->setVisible(false);
        };
    app_.stashedTransition(node, std::move(t));
}

void MoreView::shrinkAndHide(eng::Node& node) {
    app_.stashedTransition(
        node, {.time = kShrinkMs, .xScale = 0.1, .yScale = 0.1, .onComplete = [](eng::Handle<eng::Node> h) {
                   if (auto* n = h.get()) n->setVisible(false);
               }});
}

void MoreView::tapHeader(Header h) {
    const eng::Group* general = header(Header::general);
    const eng::Group* tapped = header(h);
    if (!general || !tapped) return;
    switch (more::headerTap(h, general->y(), tapped->y())) {
        case more::HeaderTap::open:
            openSubmenu(h);
            break;
        case more::HeaderTap::close:
            closeSubmenu(h);
            break;
        case more::HeaderTap::none:
            break;
    }
}

void MoreView::openSubmenu(Header h) {
    app_.playSound(5);
    // Older slides must stop first: one still running could carry a header to another place than
    // the one set below, and its mark would then not match.
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
    if (auto* g = header(h)) slideTo(*g, more::headerOpenY(h), kHeaderSlideMs);
    const bool general = h == Header::general;
    for (Header other : more::kHeaders) {
        if (other == h) continue;
        eng::Group* g = header(other);
        if (!g) continue;
        // The others go to 490. When General opens they leave in 100 ms and are hidden at the end;
        // for the other submenus they take the engine's default time and are only out of sight.
        shrinkToTenth(app_, *g);
        slideTo(*g, more::kOutOfSightY, general ? kShrinkMs : eng::kDefaultTransitionMs, general);
    }
    for (const Item& item : itemsOf(h)) {
        if (auto* g = item.button.get()) {
            g->setVisible(true);
            pulse(app_, *g, kPulseForm);
        }
    }
}

void MoreView::closeSubmenu(Header h) {
    for (Header each : more::kHeaders) {
        eng::Group* g = header(each);
        if (!g) continue;
        // Opening General hid the others, so visibility comes back first. The header that stayed
        // open was not shrunk and gets no pulse.
        g->setVisible(true);
        slideTo(*g, more::headerHomeY(each), eng::kDefaultTransitionMs);
        if (each != h) pulse(app_, *g, kPulseForm);
    }
    for (const Item& item : itemsOf(h))
        if (auto* g = item.button.get()) shrinkAndHide(*g);
}

void MoreView::tapItem(const Item& item) {
    const eng::Group* g = item.button.get();
    if (!g || !more::itemActs(item.gate, scrollLocked(), g->y(), item.homeY)) return;
    if (item.action) item.action();
}

void MoreView::openPanel(Header from, Panel panel, const Item* stays) {
    const bool scrolls = panel == Panel::manual || panel == Panel::faq || panel == Panel::acknowledgments ||
                         panel == Panel::disclaimer;
    if (scrolls)
        if (auto* s = scroller_.get()) s->setIsLocked(false);
    if (auto* g = header(from)) {
        // Two transitions run on the header: one shrinks and hides it, the other leaves it at 490,
        // so that its y matches neither of its marks while the panel is open.
        shrinkAndHide(*g);
        slideTo(*g, more::kOutOfSightY, eng::kDefaultTransitionMs);
    }
    for (const Item& item : itemsOf(from)) {
        eng::Group* g = item.button.get();
        if (!g) continue;
        if (stays && &item == stays) continue;  // the panel moves it itself
        shrinkAndHide(*g);
    }
    if (auto* b = back_.get()) {
        // The scale is set anew because finishBack() only hides the button.
        b->setScale(0.1, 0.1);
        b->setVisible(true);
        pulse(app_, *b, kPulseForm);
        if (panel == Panel::language) slideTo(*b, kBackLanguageY, eng::kDefaultTransitionMs);
    }
}

eng::Group& MoreView::newPanelGroup() {
    // One group at a time: the previous one is removed before its handle is overwritten, or it
    // would stay in the scroller with nothing left to reach it.
    if (auto* old = panelGroup_.get()) old->removeSelf();
    // Made now, put into the scroller a moment later, as the panels' content expects.
    eng::Group& group = view().add<eng::Group>();
    group.setVisible(false);
    panelGroup_ = eng::handleOf(group);
    // The caller fills the group after this function returns, before the timer can fire, so it
    // comes into view complete. Both handles are read again then, since the panel may have been
    // left in between; the returned reference is good only until the group is removed.
    app_.stashedTimer(view(), kPanelDelayMs, [this] {
        eng::Group* g = panelGroup_.get();
        eng::ScrollView* s = scroller_.get();
        if (!g || !s) return;
        s->content().adopt(*g);
        g->setVisible(true);
    });
    return group;
}

void MoreView::tapBack() {
    for (Header h : more::kHeaders)
        if (auto* g = header(h)) g->setVisible(true);
    // Resting at 10 is the mark of the language panel, so there is no separate flag. Setting 30 at
    // once clears the mark for the next panel.
    if (auto* b = back_.get(); b && b->y() == kBackLanguageY) {
        b->setY(kBackY);
        for (auto& l : languageButtons_)
            if (auto* g = l.get()) g->setVisible(false);
    }
    // The reminders item rests at 490 and the reset item at 100 after their panels, and
    // Gate::atHome would refuse them there. Sending the items of both lists to homeY, small and
    // hidden, makes them ready for the next opening.
    for (Header h : {Header::general, Header::account}) {
        for (const Item& item : itemsOf(h)) {
            eng::Group* g = item.button.get();
            if (!g) continue;
            app_.stashedTransition(*g, {.time = kShrinkMs,
                                        .y = item.homeY,
                                        .xScale = 0.1,
                                        .yScale = 0.1,
                                        .onComplete = [](eng::Handle<eng::Node> n) {
                                            if (auto* node = n.get()) node->setVisible(false);
                                        }});
        }
    }
    // A visible slider means the sounds panel is being left. The volume is saved only if slide()
    // has recorded a value, as lastSliderValue is otherwise empty; 30 is stored as 0.3.
    if (auto* slider = volumeSlider_.get(); slider && slider->isVisible()) {
        if (module_.lastSliderValue) {
            app_.settings.set("volume", *module_.lastSliderValue / 100);
            if (!app_.settings.save()) tellNotSaved(app_);
        }
        slider->setVisible(false);
        if (auto* s = soundsSwitch_.get()) s->setVisible(false);
        removeSoundLabels();
    }
    removeReminderObjects(true);
    app_.engine.clearTextInput();

    eng::ScrollView* s = scroller_.get();
    if (!s) return;
    // The rest waits for the scroller to reach the top, so a long text stays while it scrolls back
    // and the headers do not arrive over it.
    s->scrollToPosition(0, kBackScrollMs, [this] { finishBack(); });
}

void MoreView::finishBack() {
    if (auto* s = scroller_.get()) s->setIsLocked(true);
    if (auto* b = back_.get()) b->setVisible(false);
    // With General back at 40, headerTap() opens submenus again.
    for (Header h : more::kHeaders) {
        eng::Group* g = header(h);
        if (!g) continue;
        slideTo(*g, more::headerHomeY(h), eng::kDefaultTransitionMs);
        pulse(app_, *g, kPulseForm);
    }
    if (auto* w = notificationsSwitch_.get()) w->setVisible(false);
    if (auto* w = resetSwitch_.get()) w->setVisible(false);
    if (auto* g = panelGroup_.get()) g->removeSelf();
}

}  // namespace fg
