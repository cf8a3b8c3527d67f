#pragma once

namespace fg {

class App;

// The New food screen, its help overlay, the icon picker and the quantity stepper.
void registerNewFoodScenes(App& app);

}  // namespace fg
