#include "engine/devices/SdlQuit.h"

#include <SDL.h>

namespace eng {

void requestSdlQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace eng
