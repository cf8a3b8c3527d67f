#include "app/ui/UnlockBannerView.h"

#include <array>
#include <utility>
#include <vector>

#include "app/achievements/UnlockBanner.h"
#include "app/core/App.h"
#include "app/ui/Chrome.h"
#include "app/ui/TitleSlide.h"

namespace fg {

namespace {

eng::Easing easingOf(BannerEasing e) {
    switch (e) {
        case BannerEasing::outExpo:
            return eng::Easing::outExpo;
        case BannerEasing::inExpo:
            return eng::Easing::inExpo;
        case BannerEasing::inOutQuad:
            break;
    }
    return eng::Easing::inOutQuad;
}

// Builds one banner object on the stage, in front of everything, at its start off the screen
// to the left.
eng::Handle<eng::Node> buildPart(App& app, const BannerObject& o, const std::string& text) {
    eng::Group& stage = app.engine.scenes().stage();
    eng::Node* node = nullptr;
    switch (o.part) {
        case BannerPart::plate:
        case BannerPart::icon:
            node = &stage.add<eng::Image>(o.image, o.width, o.height);
            break;
        case BannerPart::heading:
            node = &stage.add<eng::Text>(kBannerHeading, o.font, o.fontSize, eng::Color::white());
            break;
        case BannerPart::text:
            node = &stage.add<eng::Text>(text, o.font, o.fontSize, o.width, o.height, eng::TextAlign::left,
                                         eng::Color::white());
            break;
        case BannerPart::tag:
        case BannerPart::titleText:
            return {};
    }
    // The object's origin is its centre: edges given as the left or top one are moved by half.
    const double w = node->width(), h = node->height();
    node->setPosition(o.startIsLeftEdge ? o.startX + w / 2 : o.startX, o.yIsTop ? o.y + h / 2 : o.y);
    return node->handle();
}

// Where a title move is measured from: where the screen rests the tag and the title text, so
// the banner lifts them from there and puts them back exactly there, whichever screen shows then.
eng::Node* titlePart(App& app, BannerPart part, double& restY) {
    if (part == BannerPart::tag) {
        restY = tagRestY(app, app.chrome.titleShown);
        return app.chrome.tag.get();
    }
    restY = titleRestY(app, app.chrome.titleShown);
    return app.chrome.titleText.get();
}

}  // namespace

void showUnlockBanner(App& app, const std::string& text, const std::string& iconId) {
    std::array<eng::Handle<eng::Node>, 6> parts;  // indexed by BannerPart
    for (const BannerObject& o : bannerObjects(iconId))
        parts[static_cast<size_t>(o.part)] = buildPart(app, o, text);

    // Timers and moves stay out of the stashes and are owned by the app: the banner plays on over
    // the next screen. Each holds only handles and does nothing for an object that has gone.
    for (const BannerMove& m : bannerTimeline()) {
        app.engine.after(app.appOwner(), m.atMs, [&app, m, parts] {
            eng::TransitionSpec motion;
            motion.time = m.durationMs;
            motion.easing = easingOf(m.easing);
            eng::Node* target = nullptr;
            if (m.part == BannerPart::tag || m.part == BannerPart::titleText) {
                double restY = 0;
                target = titlePart(app, m.part, restY);
                motion.y = restY + m.to;
            } else {
                target = parts[static_cast<size_t>(m.part)].get();
                motion.x = m.to;
            }
            if (!target) return;
            if (m.removeWhenDone)
                motion.onComplete = [](eng::Handle<eng::Node> h) {
                    if (auto* n = h.get()) n->removeSelf();
                };
            app.engine.transitionTo(*target, std::move(motion));
        });
    }
}

CheckResult checkAchievementsWithBanner(App& app, std::string_view period, int count, bool carriesChanges) {
    // The banners wait for the run's save: nothing is shown as completed, nor kept in the box,
    // that the settings file does not hold.
    const eng::KeyValueBox::Value before = app.settingsBox.all();
    std::vector<std::pair<std::string, std::string>> banners;
    AchievementContext ctx{app.settingsBox,
                           app.translations,
                           app.language,
                           app.engine.clock().epochSeconds(),
                           [&banners](const std::string& text, const std::string& iconId) {
                               banners.emplace_back(text, iconId);
                           },
                           carriesChanges};
    CheckResult result = checkAchievements(ctx, period, count);
    if (!result.saved) {
        app.settingsBox.restore(before);
        result.completed.clear();
        return result;
    }
    for (const auto& [text, iconId] : banners) showUnlockBanner(app, text, iconId);
    return result;
}

}  // namespace fg
