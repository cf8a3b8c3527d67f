#pragma once

namespace fg {

class App;

// The six steps of the food chooser: v1Elements to v6Summary.
void registerChooserScenes(App& app);

}  // namespace fg
