// The Account submenu's panels: reminders, language, sounds, recalculating the budget and
// resetting all progress.
#include "app/core/Format.h"
#include "app/more/LanguageChange.h"
#include "app/more/MoreLook.h"
#include "app/more/MoreView.h"
#include "app/more/ResetProgress.h"
#include "app/ui/Patterns.h"

namespace fg {

using more::Header;

namespace {
constexpr int64_t kItemSlideMs = 200;
// Where the tapped reset item stays in sight while its panel is open; the reminders item goes to
// more::kOutOfSightY instead.
constexpr double kResetParkedY = 100;
constexpr double kReminderObjectsExitY = 80;
}  // namespace

// --- reminders ---------------------------------------------------------------------------------

void MoreView::openReminders(const Item& item) {
    // Passing the item makes openPanel() leave that button alone, so the slide below is its only
    // move. The label, the field and the OK group join view(), not the panel group, so removing
    // the group does not remove them; removeReminderObjects() does.
    openPanel(Header::account, Panel::reminders, &item);
    if (auto* g = item.button.get()) slideTo(*g, more::kOutOfSightY, kItemSlideMs);
    newPanelGroup();

    eng::Text& info = view().add<eng::Text>(app_.tr("Select the time you want ForkGauge to remind you"),
                                            "Bariol", 13, 300, 60);
    info.setPosition(10 + 150, 170 + 30);
    infoText_ = eng::handleOf(info);

    eng::TextField& field =
        view().add<eng::TextField>(app_.widgets, app_.textInputHost(), 80, 50, eng::KeyboardType::number);
    field.setPosition(120 + 40, 200 + 25);
    hourField_ = eng::handleOf(field);

    eng::Group& ok = view().add<eng::Group>();
    ok.setPosition(260, 225);
    ok.add<eng::Image>("assets/blankBtnVerde.png", 80, 50).setTapListener([this](const eng::TapEvent&) {
        okHour();
        return true;
    });
    ok.add<eng::Text>("OK", "Bariol", 26, kMenuBlue);
    okButton_ = eng::handleOf(ok);

    // Built once in buildWidgets() and kept hidden, the switch must come to the front, or later
    // additions to the view would lie over it.
    if (auto* s = notificationsSwitch_.get()) {
        s->setVisible(true);
        s->toFront();
    }
    field.focus();
}

// The order is check, set, save, then confirm: the sentence promising a reminder appears only once
// the save went through. An entry such as "24" or "7.5" changes no setting and leaves the field
// ready for another try.
void MoreView::okHour() {
    app_.playSound(2);
    eng::TextField* field = hourField_.get();
    eng::Text* info = infoText_.get();
    if (!field || !info) return;
    const std::string typed = field->text();
    const std::optional<int> hour = more::parseReminderHour(typed);
    if (!hour) {
        info->setText(app_.tr("Enter the time you want ForkGauge remind you, with the 24-hour format"));
        return;
    }
    app_.settings.set("notificationHour", *hour);
    if (!app_.settings.save()) {
        tellNotSaved(app_);
        return;
    }
    // The hour is shown as typed, so "07" reads "07:00" while the stored number is 7.
    info->setText(app_.tr("ForkGauge will remind you at ") + typed +
                  app_.tr(":00 to register your meals if you have not yet set registers on that day."));
}

void MoreView::switchNotifications(eng::Switch& s) {
    app_.playSound(3);
    const bool on = s.isOn();
    app_.settings.set("notifications", on);
    if (!app_.settings.save()) tellNotSaved(app_);
    if (!on) {
        app_.services.notifications->cancelAll();
        app_.armNotifications();
    }
    eng::Text* info = infoText_.get();
    if (!info) return;
    if (on)
        info->setText(app_.tr("ForkGauge will remind you at ") +
                      formatShortest(app_.settings.number("notificationHour")) +
                      app_.tr(":00 to register your meals if you have not yet set registers on that day."));
    else
        info->setText(app_.tr("ForkGauge will no longer remind you to register your meals."));
}

// Serves both ways out: tapBack() lets the objects shrink away, while exit(), which has just
// cancelled the transitions, takes them at once. Empty handles are passed over, so it may run when
// the reminders were never opened.
void MoreView::removeReminderObjects(bool animated) {
    eng::Node* objects[] = {infoText_.get(), hourField_.get(), okButton_.get()};
    for (eng::Node* n : objects) {
        if (!n) continue;
        if (!animated) {
            n->removeSelf();
            continue;
        }
        app_.stashedTransition(*n, {.time = 100,
                                    .y = kReminderObjectsExitY,
                                    .xScale = 0.1,
                                    .yScale = 0.1,
                                    .onComplete = [](eng::Handle<eng::Node> h) {
                                        if (auto* node = h.get()) node->removeSelf();
                                    }});
    }
    // The field gives the keyboard back when it goes; until then it takes no more typing.
    if (auto* f = hourField_.get()) f->releaseFocus();
}

// --- language ----------------------------------------------------------------------------------

void MoreView::openLanguage() {
    openPanel(Header::account, Panel::language);
    for (auto& handle : languageButtons_) {
        eng::Group* g = handle.get();
        if (!g) continue;
        // tapBack() hides these buttons without shrinking them, so each opening sets the tenth
        // scale again for the pulse to start from.
        g->setScale(0.1, 0.1);
        g->setVisible(true);
        pulse(app_, *g, kPulseForm);
    }
}

void MoreView::chooseLanguage(const more::LanguageButton& button) {
    if (!changeLanguage(app_.settingsBox, button.pair, app_.translations)) {
        tellNotSaved(app_);
        return;
    }
    // The scenes hold texts translated when they were built, so they are dropped and built anew;
    // the modules' state is kept.
    app_.engine.scenes().removeAll(eng::ModuleState::keep);
    app_.gotoScene("homeView", eng::SceneEffect::none);
}

// --- sounds ------------------------------------------------------------------------------------

void MoreView::openSounds() {
    openPanel(Header::account, Panel::sounds);
    newPanelGroup();
    // The labels made here belong to view(), so the panel group does not take them along;
    // removeSoundLabels() does.
    eng::EmbossedText& volume = view().add<eng::EmbossedText>("Volume", "Bariol", 15, 300, 60);
    volume.setPosition(30 + 150, 180 + 30);
    volumeLabel_ = eng::handleOf(volume);
    eng::EmbossedText& sounds = view().add<eng::EmbossedText>("Sounds", "Bariol", 20, 150, 60);
    sounds.setPosition(150 + 75, 275 + 30);
    soundsLabel_ = eng::handleOf(sounds);
    for (eng::Node* w :
         {static_cast<eng::Node*>(volumeSlider_.get()), static_cast<eng::Node*>(soundsSwitch_.get())}) {
        if (!w) continue;
        w->setVisible(true);
        w->toFront();
    }
}

// Takes effect at once but saves nothing: the value waits in module_.lastSliderValue until
// tapBack() stores it, so a drag does not write the settings at each movement.
void MoreView::slide(eng::Slider& s) {
    const double v = more::sliderStep(s.value());
    module_.lastSliderValue = v;
    if (auto* label = volumeLabel_.get()) label->setText(more::volumeLabel(v));
    // The audio service takes a fraction: a slider at 30.4 steps to 30 and sets 0.3.
    app_.services.audio->setVolume(v / 100);
}

void MoreView::switchSounds(eng::Switch& s) {
    app_.playSound(3);  // only while the sounds were on before this call
    app_.settings.set("sounds", s.isOn());
    if (!app_.settings.save()) tellNotSaved(app_);
    if (auto* label = soundsLabel_.get()) label->setText(app_.tr(s.isOn() ? "Sounds on" : "Sounds off"));
}

void MoreView::removeSoundLabels() {
    if (auto* l = volumeLabel_.get()) l->removeSelf();
    if (auto* l = soundsLabel_.get()) l->removeSelf();
}

// --- recalculate and reset ---------------------------------------------------------------------

void MoreView::recalculate() {
    // The answer can come after the view is gone. life_ ends with the view, so the expired weak
    // pointer stops the callback before it uses this.
    std::weak_ptr<int> alive = life_;
    app_.services.alerts->show(
        {app_.tr("Recalculate %"), app_.tr("Do you want to recalculate your %?"), {"OK", app_.tr("Not yet")}},
        [this, alive](std::optional<size_t> button) {
            // An alert closed without a button gives an empty optional, which also differs from 0,
            // so only OK goes on.
            if (alive.expired() || button != 0u) return;
            app_.gotoScene("enterUserData", eng::SceneEffect::none);  // it ends on the home screen
        });
}

void MoreView::openReset(const Item& item) {
    openPanel(Header::account, Panel::reset, &item);
    if (auto* g = item.button.get()) slideTo(*g, kResetParkedY, kItemSlideMs);
    newPanelGroup();
    // The record and the switch are set together; out of step, switchReset() would miss a change
    // or ask without need.
    resetShownOn_ = false;
    if (auto* s = resetSwitch_.get()) {
        s->setState(false);
        s->setVisible(true);
        s->toFront();
    }
}

void MoreView::switchReset(eng::Switch& s) {
    app_.playSound(3);
    // Called as the finger lands and again as it lifts: only a change of state counts, so one
    // switching on asks once.
    if (s.isOn() == resetShownOn_) return;
    // Recorded before the question is shown, so the second call of the same tap finds no change.
    // Cancelling clears it again, and the next switching on asks anew.
    resetShownOn_ = s.isOn();
    if (!s.isOn()) return;
    std::weak_ptr<int> alive = life_;
    app_.services.alerts->show({app_.tr("Reset"), app_.tr("Are you sure?"), {app_.tr("Cancel"), "OK"}},
                               [this, alive](std::optional<size_t> button) {
                                   if (alive.expired() || !button) return;  // closed: the switch stays on
                                   if (*button == 0) {
                                       resetShownOn_ = false;
                                       if (auto* w = resetSwitch_.get()) w->setState(false);
                                       return;
                                   }
                                   runReset();
                               });
}

// Without a database a failed outcome is made on the spot, so both failures take the same path:
// the switch goes back to off, an alert appears, and the scenes stay as they are.
void MoreView::runReset() {
    const eng::DeviceInfo& device = *app_.services.device;
    const std::filesystem::path documents = device.documentsFolder();
    const ResetOutcome outcome =
        app_.db ? resetProgress(*app_.db, documents, app_.translations, device.interfaceLanguage(),
                                device.localeLanguage(), app_.engine.clock().epochSeconds())
                : ResetOutcome{false, kFallbackLanguage, "no diary database"};
    if (!outcome.ok) {
        resetShownOn_ = false;
        if (auto* w = resetSwitch_.get()) w->setState(false);
        app_.services.alerts->show(
            {app_.tr("Reset"), app_.tr("The reset could not be finished. Nothing was changed."), {"OK"}},
            nullptr);
        return;
    }
    // The boxes in app_ were opened before the reset. Opened again, they hold what the folder
    // holds now; the old ones could save stale values over it.
    app_.foodBox = eng::KeyValueBox::open(documents, "foods");
    app_.settingsBox = eng::KeyValueBox::open(documents, "settings");
    app_.language = outcome.language.language;
    app_.engine.scenes().removeAll(eng::ModuleState::keep);
    app_.gotoScene("startGuide", eng::SceneEffect::none);
}

}  // namespace fg
