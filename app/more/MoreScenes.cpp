/*
 * Ties the More tab's name to a factory whose views get the module state handed in; app must
 * outlive the registration.
 */
#include "app/more/MoreScenes.h"

#include "app/core/App.h"
#include "app/more/MoreView.h"

namespace fg {

void registerMoreScenes(App& app) {
    app.engine.scenes().registerSceneWithState<MoreModule>(
        "moreView", [&app](MoreModule& module) { return std::make_unique<MoreView>(app, module); });
}

}  // namespace fg
