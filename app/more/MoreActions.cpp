// The items that act at once: the food check, the rating prompt, the two mails and the links.
#include "app/more/MoreLook.h"
#include "app/more/MoreView.h"

namespace fg {

void MoreView::checkFood() {
    app_.sceneState.consultando = true;
    app_.sceneState.lastMealTime = "Checking food FGS";
    app_.engine.scenes().removeAll(eng::ModuleState::keep);
    app_.gotoScene("v1Elements", eng::SceneEffect::none);
}

void MoreView::rateApp() {
    if (!app_.services.ratingPresenter || !app_.services.urls) return;
    eng::RatingPrompt::Config c;
    c.storeIdentifier = app_.config.storeIdentifier;
    c.store = eng::AppStore::googlePlay;
    c.launchCount = 1;
    c.title = app_.tr("Rate app?");
    c.caption = app_.tr("Would you like to rate the app?");
    c.buttons = {app_.tr("Yes"), app_.tr("Not yet")};
    std::weak_ptr<int> alive = life_;
    c.listener = [this, alive](const std::string& phase) {
        if (alive.expired() || phase != "rated") return;
        app_.engine.scenes().removeAll(eng::ModuleState::keep);
        app_.gotoScene("homeView", eng::SceneEffect::none);
    };
    rating_.reset(new eng::RatingPrompt(app_.services.makeRatingPrompt(std::move(c))));
    // So that the home screen's occasional prompt may ask again.
    app_.settingsBox.erase("neverRate");
    if (!app_.settings.save()) tellNotSaved(app_);
    rating_->reset();
    rating_->ask();
}

void MoreView::contactUs() {
    eng::MailRequest mail;
    mail.to = app_.config.supportEmail;
    mail.subject = app_.tr("I need support.");
    if (!app_.services.mail->compose(mail)) mailRefused();
}

void MoreView::tellAFriend() {
    eng::MailRequest mail;
    mail.subject = app_.tr("Have you tried ForkGauge?");
    mail.body = app_.tr("Stop counting calories!");
    mail.attachment = app_.resourcePath("logoPromo.png");
    if (!app_.services.mail->compose(mail)) mailRefused();
}

void MoreView::mailRefused() {
    app_.services.alerts->show({"ForkGauge", app_.tr("The mail could not be prepared."), {"OK"}}, nullptr);
}

void MoreView::openPage(const std::string& url) {
    // Only http and https addresses are opened (the service refuses anything else).
    if (!app_.services.urls->openUrl(url))
        app_.services.alerts->show({"ForkGauge", app_.tr("The page could not be opened."), {"OK"}}, nullptr);
}

}  // namespace fg
