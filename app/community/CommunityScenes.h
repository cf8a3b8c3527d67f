#pragma once
#include "app/core/App.h"

namespace fg {

// Registers the Community tab, "communityView".
void registerCommunityScenes(App& app);

}  // namespace fg
