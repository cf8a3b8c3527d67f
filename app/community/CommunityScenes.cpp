/*
 * Ties the scene name "communityView" to its view; the factory keeps a reference to app, which
 * must outlive it.
 */
#include "app/community/CommunityScenes.h"

#include "app/community/CommunityView.h"

namespace fg {

void registerCommunityScenes(App& app) {
    app.engine.scenes().registerSceneWithState<CommunityModule>(
        "communityView", [&app](CommunityModule& m) { return std::make_unique<CommunityView>(app, m); });
}

}  // namespace fg
