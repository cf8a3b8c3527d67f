/*
 * Registers a factory under each scene name; the factories hold the app by reference, so it must
 * outlive every call to them.
 */
#include "app/profile/ProfileScenes.h"

#include "app/core/App.h"
#include "app/profile/EnterUserData.h"
#include "app/profile/StartGuide.h"

namespace fg {

void registerProfileScenes(App& app) {
    eng::SceneManager& scenes = app.engine.scenes();
    scenes.registerScene("startGuide", [&app] { return std::make_unique<StartGuide>(app); });
    scenes.registerScene("enterUserData", [&app] { return std::make_unique<EnterUserData>(app); });
}

}  // namespace fg
