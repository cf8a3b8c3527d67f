#pragma once

namespace fg {

class App;

// Registers the More tab, `moreView`.
void registerMoreScenes(App& app);

}  // namespace fg
