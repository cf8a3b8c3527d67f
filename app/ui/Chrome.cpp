/*
 * Builds the parts of the screen that outlast single scenes (title bar, tag, title, back button,
 * tab bar) and handles the back and volume keys. buildChrome() adds the widgets to the stage and
 * stores handles to them in the app; the small show and set functions reach them through those
 * handles. The on-screen button and the device key share the two ways back, to the chooser's start
 * or to home.
 */
#include "app/ui/Chrome.h"

#include "app/core/VolumeSteps.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {
// The title stays on its tag: a long one ("Aujourd'hui", "Time travel") shrinks, then ends in "…".
constexpr double kTitleWidth = 108, kTitleMinSize = 16;
// The chooser's first scene, "v1Elements", is left out on purpose of this list: going back from it
// leads home, not to itself.
constexpr const char* kChooserSteps[] = {"v2TypeFood", "v3ConcreteFood", "v4CookingType", "v5ChooseQuantity",
                                         "v6Summary"};
// Scenes and icons are paired by index, and the order must also match the Tab enum, whose value
// selectTab() uses as the index. The loop in buildChrome() counts to five.
constexpr const char* kTabScenes[] = {"homeView", "diaryView", "rewardsView", "communityView", "moreView"};
constexpr const char* kTabIcons[] = {"Home", "Diary", "Rewards", "Community", "More"};

void emptyDish(App& app) {
    SceneState& s = app.sceneState;
    if (!s.selectedFoods) return;
    s.selectedFoods.reset();
    s.textoTotal = "";
}

void backToChooserStart(App& app) {
    // The scene name is read before the scenes are removed. Only a return from the summary empties
    // the dish; from the other steps the chosen foods stay.
    if (app.engine.scenes().currentSceneName() == "v6Summary") emptyDish(app);
    app.engine.scenes().removeAll(eng::ModuleState::keep);
    app.gotoScene("v1Elements", eng::SceneEffect::slideLeft, 400);
}

void backToHome(App& app) {
    if (app.sceneState.timeTravelActive) app.sceneState.timeTravelActive = false;
    app.engine.scenes().removeAll(eng::ModuleState::reset);
    app.gotoScene("homeView", eng::SceneEffect::slideRight, 350);
    app.engine.scenes().removeAll(eng::ModuleState::reset);
}
// Home and the profile entry leave the app; so does the first-run guide while no budget exists,
// since a home screen then would divide by a budget of 0.
bool leavesAppOnBack(App& app) {
    const std::string& scene = app.engine.scenes().currentSceneName();
    if (scene == "homeView" || scene == "enterUserData") return true;
    // With a budget of 0 the guide leaves the app; with 30 it falls through to backToHome().
    return scene == "startGuide" && app.settings.number("userFGS") <= 0;
}
}  // namespace

bool isChooserStep(const std::string& sceneName) {
    for (const char* s : kChooserSteps)
        if (sceneName == s) return true;
    return false;
}

// Unlike the device key, this neither closes an overlay nor leaves the app.
void backAction(App& app, bool withSound) {
    if (withSound) app.playSound(2);
    if (isChooserStep(app.engine.scenes().currentSceneName()))
        backToChooserStart(app);
    else
        backToHome(app);
}

bool handleDeviceKey(App& app, const eng::KeyEvent& e) {
    eng::Audio& audio = *app.services.audio;
    switch (e.key) {
        case eng::Key::back:
            // Back acts on release, and its other phases are swallowed, so one press gives one
            // step back. The volume keys act on the press instead.
            if (e.phase != eng::KeyPhase::up) return true;
            // The order matters: an open overlay is closed first and the scene under it stays,
            // whatever that scene is.
            if (app.engine.scenes().isOverlayShowing()) {
                app.engine.scenes().hideOverlay();
            } else if (isChooserStep(app.engine.scenes().currentSceneName())) {
                backToChooserStart(app);
            } else if (leavesAppOnBack(app)) {
                app.services.appExit->leave();
            } else {
                backToHome(app);
            }
            return true;
        case eng::Key::volumeUp:
            if (e.phase == eng::KeyPhase::down) audio.setVolume(volumeUp(audio.volume()));
            return true;
        case eng::Key::volumeDown:
            if (e.phase == eng::KeyPhase::down) audio.setVolume(volumeDown(audio.volume()));
            return true;
    }
    return true;
}

void buildChrome(App& app) {
    eng::Group& stage = app.engine.scenes().stage();
    // The white background lies behind everything, scenes included.
    stage.insertAt<eng::Rect>(0, 4000, 4000, eng::Color::white()).setPosition(160, 240);

    eng::Rect& bar = stage.add<eng::Rect>(320, kTitleBarHeight, eng::Color::rgb255(245, 245, 245));
    bar.setPosition(160, kTitleBarCentreY);
    // Behind every scene, but above the background.
    app.engine.scenes().stage().adopt(bar, 1);
    app.chrome.titleBar = eng::Handle<eng::Rect>(bar.handle().life());

    eng::Image& tag = stage.add<eng::Image>("assets/tagTop.png", 120, 99);
    tag.setPosition(100 + 60, parkedTagY(app, kStartLift));
    app.chrome.tag = eng::Handle<eng::Image>(tag.handle().life());

    eng::EmbossedText& title = stage.add<eng::EmbossedText>("", "Bariol", 26, eng::Color::white());
    title.setMinSize(kTitleMinSize);
    title.setMaxWidth(kTitleWidth);
    title.setPosition(160, parkedTitleY(app, kStartLift));
    app.chrome.titleText = eng::Handle<eng::EmbossedText>(title.handle().life());

    eng::ButtonOptions back;
    back.label = app.tr("Back");  // labelled once, in the language of this start
    back.font = "Bariol";
    back.fontSize = 22;
    back.width = 80;
    back.height = 40;
    // The callbacks and the key listener hold the app by reference, so it must outlive the stage
    // and the listener.
    back.onRelease = [&app](eng::Button&) { backAction(app, true); };
    eng::Button& button = stage.add<eng::Button>(app.widgets, back);
    button.setPosition(50, kTitleBarCentreY);
    app.sceneState.backButton = eng::Handle<eng::Button>(button.handle().life());

    std::vector<eng::TabButtonOptions> tabs;
    for (int i = 0; i < 5; ++i) {
        const std::string icon = std::string("assets/icons/tabIcon") + kTabIcons[i];
        // The index is captured by value, since the loop variable is gone by the time a tab is
        // tapped.
        tabs.push_back({icon + ".png", icon + "-down.png", 32, 32, [&app, i] {
                            app.playSound(6);
                            app.gotoScene(kTabScenes[i]);
                        }});
    }
    eng::TabBar& tabBar = stage.add<eng::TabBar>(app.widgets, 320, std::move(tabs));
    // Placed by its left and top edges, while the bar, tag and button above are placed by their
    // centres.
    tabBar.setPosition(0, 480 - eng::TabBar::kHeight);
    app.chrome.tabBar = eng::Handle<eng::TabBar>(tabBar.handle().life());

    app.engine.keys().addListener([&app](const eng::KeyEvent& e) { return handleDeviceKey(app, e); });
}

// For a screen origin of 0 and a lift of 100, the centre is 0 - 100 + 49.5 = -50.5, which puts the
// tag's lower edge at -1, just off the screen.
double parkedTagY(const App& app, double lift) {
    return app.engine.screen().screenOriginY() - lift + kTagHalfHeight;
}

// For an origin of 0 and a lift of 80, this gives 0 + 30 - 80 = -50.
double parkedTitleY(const App& app, double lift) {
    return app.engine.screen().screenOriginY() + kTitleBarCentreY - lift;
}

// Like the functions below, does nothing while the handle is empty, for instance before
// buildChrome() has run.
void showTabBar(App& app, bool shown) {
    if (auto* t = app.chrome.tabBar.get()) t->setVisible(shown);
}

void selectTab(App& app, Tab tab) {
    if (auto* t = app.chrome.tabBar.get()) t->setSelected(static_cast<size_t>(tab));
}

void showBackButton(App& app, bool shown) {
    if (auto* b = app.sceneState.backButton.get()) {
        b->setVisible(shown);
        // Scenes added since the last time may lie over the button, so it is raised whenever it is
        // shown.
        if (shown) b->toFront();
    }
}

void showTag(App& app, bool shown) {
    if (auto* t = app.chrome.tag.get()) t->setVisible(shown);
}

void showTagAndTitle(App& app, bool shown) {
    showTag(app, shown);
    if (auto* t = app.chrome.titleText.get()) t->setVisible(shown);
}

void setTitle(App& app, const std::string& text) {
    if (auto* t = app.chrome.titleText.get()) t->setText(text);
}

}  // namespace fg
