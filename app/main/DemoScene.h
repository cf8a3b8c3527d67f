#pragma once

namespace eng {
class Engine;
}

namespace fg {

// Until the app's screens exist, the binary starts here: two small scenes that show text, images,
// a mask, a transition and a touch, so that running the app shows the engine at work.
void startDemo(eng::Engine& engine);

}  // namespace fg
