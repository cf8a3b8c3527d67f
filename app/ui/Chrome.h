#pragma once
#include "app/core/App.h"

namespace fg {

// The five tabs, left to right.
enum class Tab { home = 0, diary, rewards, community, more };

// The title bar's centre line: scenes lay out their headers by it.
inline constexpr double kTitleBarHeight = 60;
inline constexpr double kTitleBarCentreY = kTitleBarHeight / 2;
// Where the tag and the title text wait, above the screen, while no scene shows them.
inline constexpr double kTagParkedTop = -80;
inline constexpr double kTitleParkedY = kTitleBarCentreY - 80;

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
