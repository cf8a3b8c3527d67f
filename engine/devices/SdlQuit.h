#pragma once

namespace eng {

// Asks the SDL event loop to end, as closing the window would. Safe from any thread.
void requestSdlQuit();

}  // namespace eng
