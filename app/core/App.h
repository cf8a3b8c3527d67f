#pragma once
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "app/core/AppConfig.h"
#include "app/core/SceneState.h"
#include "app/core/Settings.h"
#include "app/core/Stash.h"
#include "app/core/Translations.h"
#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/native/KeyValueBox.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Services.h"
#include "engine/widgets/TabBar.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetEnv.h"

namespace fg {

struct Db;  // the store's open database; core only holds it

// The chrome that outlives every scene: built once by start-up on the stage.
struct Chrome {
    eng::Handle<eng::Rect> titleBar;
    eng::Handle<eng::EmbossedText> titleText;
    eng::Handle<eng::Image> tag;
    eng::Handle<eng::TabBar> tabBar;
    bool titleShown = false;  // where the current screen last slid the tag and the title text
};

// Everything the app shares between its scenes: the one object start-up builds and every scene
// receives. There are no other globals.
class App {
  public:
    App(eng::Engine& engine, eng::Services& services);
    ~App();

    eng::Engine& engine;
    eng::Services& services;  // owned by the launcher's host, outlives the app
    eng::WidgetEnv widgets;

    eng::KeyValueBox settingsBox;  // the file "settings"
    eng::KeyValueBox foodBox;      // the file "foods"
    Settings settings{settingsBox};
    AppConfig config;  // read at start, before the services that use it
    // Shared, so the store's type stays out of core: the deleter is taken where the database is
    // opened (start-up), and this object holds it through the forward declaration alone.
    std::shared_ptr<Db> db;
    SceneState sceneState;
    Translations translations;
    std::string language = "en";
    Chrome chrome;
    Stash<eng::TimerId> timerStash;
    Stash<eng::TransitionId> transitionStash;
    // Ties a network completion to the app: once the app is gone, it is dropped unrun.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }
    // Set by the report overlay on a reply of the report server, cleared by the home screen.
    bool showRateApp = false;

    // The text of a key in the current language.
    std::string tr(std::string_view key) const { return translations.get(key, language); }

    // Plays button sound 1..7 while the setting `sounds` is true.
    void playSound(int number);
    void setSoundsLoaded(const std::array<eng::Audio::Sound, 7>& sounds) { sounds_ = sounds; }

    // A timer or a transition kept in the stash, so a scene's exit can cancel it. A timer's owner
    // is the scene's view (or an object of it): it does not fire once that is removed, even when
    // no exit cancelled it. A transition is owned by its target and motion.owner, if given.
    eng::TimerId stashedTimer(const eng::Node& owner, int64_t ms, std::function<void()> fn);
    eng::TransitionId stashedTransition(eng::Node& target, eng::TransitionSpec motion);
    // The owner of timers that outlive every scene but not the app (reminders, hint bubbles that
    // set their flag after their screen has gone, the unlock banner): an empty group on the stage.
    const eng::Node& appOwner() const { return *appOwner_.get(); }
    void cancelAllTimers() { timerStash.cancelAll(engine.animator()); }
    void cancelAllTransitions() { transitionStash.cancelAll(engine.animator()); }

    // The keyboard focus for text fields.
    eng::TextInputHost textInputHost();

    // A whole number from 1 to 100 from the app's one random generator.
    int chance();
    void seedRandom(uint64_t seed) { random_.seed(seed); }
    // Replaces the generator's draws of chance() (tests pin the odds with it); empty restores them.
    void setChanceSource(std::function<int()> source) { chanceSource_ = std::move(source); }

    // Goes to a scene by name (a thin wrapper so scenes read alike).
    void gotoScene(const std::string& name, eng::SceneEffect effect = eng::SceneEffect::none,
                   int64_t time = eng::kDefaultTransitionMs, eng::SceneParams params = {});
    // Goes to a scene that takes parameters, through its route: they must be of its type.
    template <class P>
    void gotoScene(const eng::SceneRoute<P>& to, eng::SceneEffect effect, int64_t time,
                   std::type_identity_t<P> params) {
        engine.scenes().gotoScene(to, effect, time, std::move(params));
    }

    // Shows due reminders while the app runs: a timer set for the earliest scheduled one, set
    // again after each poll and whenever the schedule changes.
    void armNotifications();

    // Resources and documents folders.
    std::string resourcePath(std::string_view relative) const;

  private:
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
    eng::Handle<eng::Group> appOwner_;
    std::array<eng::Audio::Sound, 7> sounds_{};
    std::optional<eng::TimerId> notificationTimer_;
    std::mt19937_64 random_;
    std::function<int()> chanceSource_;
};

}  // namespace fg
