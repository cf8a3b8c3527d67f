#pragma once

namespace fg {

class App;

// The Rewards tab, the achievements list and the weight chart.
void registerRewardsScenes(App& app);

}  // namespace fg
