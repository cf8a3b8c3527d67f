#pragma once
#include "app/core/App.h"

namespace fg {

// The five tabs, left to right.
enum class Tab { home = 0, diary, rewards, community, more };

// The title bar's centre line: scenes lay out their headers by it.
inline constexpr double kTitleBarHeight = 60;
inline constexpr double kTitleBarCentreY = kTitleBarHeight / 2;
inline constexpr double kTagHalfHeight = 99.0 / 2;
// How far above their shown places the tag and the title text wait while no scene shows them: at
// start and before a day's title drops in, and once a screen has put them away.
inline constexpr double kStartLift = 80, kHiddenLift = 100;
// Where the tag's centre and the title text wait, `lift` points above the top edge of the screen.
// A taller screen letterboxes the stage with a band above it: they wait above that band too, where
// no band shows them.
double parkedTagY(const App& app, double lift);
double parkedTitleY(const App& app, double lift);

// Builds the title bar, title text, tag, shared back button, device key handler, white
// background and tab bar on the stage, once, after the database is open.
void buildChrome(App& app);

// The shared back button's action (and the device back key's, without the sound).
void backAction(App& app, bool withSound);
// What the device keys do; every key is reported handled.
bool handleDeviceKey(App& app, const eng::KeyEvent& e);

// The food chooser's steps after the first, which the back action sends back to step 1.
bool isChooserStep(const std::string& sceneName);

void showTabBar(App& app, bool shown);
void selectTab(App& app, Tab tab);
void showBackButton(App& app, bool shown);
void showTag(App& app, bool shown);
// The tag and the title on it, which lie above every scene and overlay.
void showTagAndTitle(App& app, bool shown);
void setTitle(App& app, const std::string& text);

}  // namespace fg
