#include "app/core/App.h"

#include <algorithm>
#include <filesystem>

namespace fg {

App::App(eng::Engine& e, eng::Services& s)
    : engine(e), services(s), widgets{e.clock(), e.animator(), e.touches()} {
    appOwner_ = eng::handleOf(engine.stage().add<eng::Group>());
}

App::~App() {
    // What the app's own timers capture goes with it.
    if (auto* g = appOwner_.get()) g->removeSelf();
}

void App::playSound(int number) {
    if (number < 1 || number > 7 || !settings.flag("sounds")) return;
    services.audio->play(sounds_[static_cast<size_t>(number - 1)]);
}

eng::TimerId App::stashedTimer(const eng::Node& owner, int64_t ms, std::function<void()> fn) {
    const eng::TimerId id = engine.after(owner, ms, std::move(fn));
    timerStash.add(id);
    return id;
}

eng::TransitionId App::stashedTransition(eng::Node& target, eng::TransitionSpec motion) {
    const eng::TransitionId id = engine.transitionTo(target, std::move(motion));
    transitionStash.add(id);
    return id;
}

eng::TextInputHost App::textInputHost() {
    // The engine, not the app: a focused field still on the stage when the app is gone (the app
    // goes before the engine at the end) gives the keyboard back to the engine that holds it.
    eng::Engine* e = &engine;
    return {[e](std::weak_ptr<eng::TextInputSink> sink) { e->focusTextInput(std::move(sink)); },
            [e] { e->clearTextInput(); }};
}

int App::chance() {
    return chanceSource_ ? chanceSource_() : std::uniform_int_distribution<int>(1, 100)(random_);
}

void App::gotoScene(const std::string& name, eng::SceneEffect effect, int64_t time, eng::SceneParams params) {
    engine.scenes().gotoScene(name, effect, time, std::move(params));
}

void App::armNotifications() {
    if (notificationTimer_) engine.animator().cancel(*notificationTimer_);
    notificationTimer_.reset();
    std::optional<int64_t> earliest;
    for (const eng::LocalNotification& n : services.notifications->pending())
        if (!earliest || n.fireAtEpochSeconds < *earliest) earliest = n.fireAtEpochSeconds;
    if (!earliest) return;
    const int64_t inMs = std::max<int64_t>(0, (*earliest - engine.clock().epochSeconds()) * 1000);
    notificationTimer_ = engine.after(appOwner(), inMs, [this] {
        notificationTimer_.reset();
        services.notifications->poll(engine.clock().epochSeconds());
        armNotifications();
    });
}

std::string App::resourcePath(std::string_view relative) const {
    return (std::filesystem::path(engine.options().resourcesDir) / std::string(relative)).string();
}

}  // namespace fg
