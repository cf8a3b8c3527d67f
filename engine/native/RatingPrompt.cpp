/*
 * Counts requests for a rating, shows the modal once there are enough, and turns the chosen button
 * into a phase for the listener. The presenter gets a callback that leads to answer(), after which
 * ask() refuses until reset().
 */
#include "engine/native/RatingPrompt.h"

namespace eng {

RatingPrompt::RatingPrompt(Config config, RatingPromptPresenter& presenter, UrlOpener& urls)
    : config_(std::move(config)), presenter_(presenter), urls_(urls) {}

void RatingPrompt::reset() {
    // An open modal still blocks ask() after a reset, because showing_ is left as it is.
    asks_ = 0;
    answered_ = false;
}

bool RatingPrompt::ask() {
    if (answered_ || showing_) return false;
    // With launchCount 3 the third call shows the modal; zero or less counts as 1.
    if (++asks_ < std::max(1, config_.launchCount)) return false;
    // Set before present(), since a presenter may answer within that call and the flag must then
    // end up false.
    showing_ = true;
    std::weak_ptr<RatingPrompt*> self = self_;
    presenter_.present({config_.title, config_.caption, config_.buttons},
                       [self](std::optional<size_t> button) {
                           if (auto prompt = self.lock()) (*prompt)->answer(button);
                       });
    return true;
}

void RatingPrompt::answer(std::optional<size_t> button) {
    // Both flags are settled before the listener runs, so a listener that calls reset() keeps its
    // effect.
    showing_ = false;
    answered_ = true;
    static const char* phases[] = {"rated", "later", "neverRate"};
    // A fourth button, index 3, is reported as "button4".
    std::string phase = !button       ? "dismissed"
                        : *button < 3 ? phases[*button]
                                      : "button" + std::to_string(*button + 1);
    if (phase == "rated") {
        const std::string page = storePage(config_.store, config_.storeIdentifier);
        if (!page.empty()) urls_.openUrl(page);
    }
    if (config_.listener) config_.listener(phase);
}

std::string RatingPrompt::storePage(AppStore store, const std::string& identifier) {
    if (identifier.empty()) return {};
    for (char c : identifier) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_';
        if (!ok) return {};
    }
    switch (store) {
        case AppStore::googlePlay:
            return "https://play.google.com/store/apps/details?id=" + identifier;
    }
    return {};
}

}  // namespace eng
