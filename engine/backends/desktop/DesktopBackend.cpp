/*
 * Shows the engine's frames in an SDL window and turns SDL events into engine input. pollInput()
 * waits for events and drains the queue through translate(), which uses the remembered mouse and
 * text input state to decide what to pass on. present() uploads the changed rows of a frame to a
 * streaming texture and draws that to the window. wake() pushes a private event that ends a wait
 * without producing input.
 */
#include "engine/backends/desktop/DesktopBackend.h"

#include <SDL.h>

#include <cstring>

namespace eng {

// The backend's whole state in one place; SDL stays out of the header.
struct DesktopBackend::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
    PixelBuffer shown{1, 1};  // what the texture holds, to upload only the rows that changed
    Uint32 wakeEvent = 0;
    // True from a left press to its release or to the loss of focus; it keeps each touch a
    // sequence of began, moved, then ended or cancelled.
    bool mouseDown = false;
    bool textInput = false;
};

namespace {

// Translates one SDL event; false when it means nothing to the engine.
bool translate(const SDL_Event& ev, DesktopBackend::State& s, SDL_Renderer* r, InputEvent& out) {
    switch (ev.type) {
        case SDL_QUIT:
            out.type = InputEvent::Type::quit;
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button != SDL_BUTTON_LEFT) return false;
            s.mouseDown = true;
            out.type = InputEvent::Type::touch;
            out.phase = TouchPhase::began;
            out.pixel = {double(ev.button.x), double(ev.button.y)};
            return true;
        case SDL_MOUSEMOTION:
            // Hovering without the button held is not a touch.
            if (!s.mouseDown) return false;
            out.type = InputEvent::Type::touch;
            out.phase = TouchPhase::moved;
            out.pixel = {double(ev.motion.x), double(ev.motion.y)};
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release is dropped when its touch was already cancelled by a loss of focus.
            if (ev.button.button != SDL_BUTTON_LEFT || !s.mouseDown) return false;
            s.mouseDown = false;
            out.type = InputEvent::Type::touch;
            out.phase = TouchPhase::ended;
            out.pixel = {double(ev.button.x), double(ev.button.y)};
            return true;
        case SDL_TEXTINPUT:
            out.type = InputEvent::Type::text;
            out.text = ev.text.text;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyPhase phase = ev.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up;
            // Holding a key gives one press, except backspace, whose repeats go through so that
            // holding it keeps deleting.
            if (ev.key.repeat && ev.key.keysym.sym != SDLK_BACKSPACE) return false;
            out.key.phase = phase;
            switch (ev.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    out.type = InputEvent::Type::key;
                    out.key.key = Key::back;
                    return true;
                case SDLK_BACKSPACE:
                    // Backspace is reported on both press and release, told apart by
                    // out.key.phase; enter below is reported on the press only.
                    out.type = InputEvent::Type::backspace;
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (phase != KeyPhase::down) return false;
                    out.type = InputEvent::Type::enter;
                    return true;
                case SDLK_VOLUMEUP:
                case SDLK_AUDIONEXT:
                    out.type = InputEvent::Type::key;
                    out.key.key = Key::volumeUp;
                    return true;
                case SDLK_VOLUMEDOWN:
                case SDLK_AUDIOPREV:
                    out.type = InputEvent::Type::key;
                    out.key.key = Key::volumeDown;
                    return true;
                case SDLK_PLUS:
                // SDL's key symbol ignores Shift, so on layouts where + is Shift and =, the key
                // arrives as SDLK_EQUALS.
                case SDLK_EQUALS:
                case SDLK_KP_PLUS:
                case SDLK_MINUS:
                case SDLK_KP_MINUS: {
                    // While a text field types, + and - are characters, not the volume.
                    if (s.textInput) return false;
                    const SDL_Keycode k = ev.key.keysym.sym;
                    out.type = InputEvent::Type::key;
                    out.key.key = (k == SDLK_MINUS || k == SDLK_KP_MINUS) ? Key::volumeDown : Key::volumeUp;
                    return true;
                }
                default:
                    return false;
            }
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                out.type = InputEvent::Type::resize;
                // The size is asked from the renderer, in output pixels, the same measure
                // pixelWidth() and pixelHeight() give.
                SDL_GetRendererOutputSize(r, &out.width, &out.height);
                return true;
            }
            if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
                out.type = InputEvent::Type::redraw;
                return true;
            }
            // The release may never reach this window once it has lost focus, so the touch is
            // ended here and later motion is ignored until a new press.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && s.mouseDown) {
                s.mouseDown = false;
                out.type = InputEvent::Type::touch;
                out.phase = TouchPhase::cancelled;
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

// Each step needs the one before it. On a failure the constructor keeps SDL's message in error_
// and returns early with no renderer, which is what ok() tests.
DesktopBackend::DesktopBackend(int width, int height, const std::string& title)
    : s_(std::make_unique<State>()) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return;
    }
    s_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE);
    if (!s_->window) {
        error_ = SDL_GetError();
        return;
    }
    s_->renderer = SDL_CreateRenderer(s_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the fallback when no accelerated one with vsync can be made.
    if (!s_->renderer) s_->renderer = SDL_CreateRenderer(s_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!s_->renderer) {
        error_ = SDL_GetError();
        return;
    }
    s_->wakeEvent = SDL_RegisterEvents(1);
    SDL_StopTextInput();  // SDL starts with text input on; the engine turns it on for a text field
}

// Goes in reverse order of creation, since the texture belongs to the renderer and the renderer to
// the window. The null checks cover a constructor that stopped early.
DesktopBackend::~DesktopBackend() {
    if (s_->texture) SDL_DestroyTexture(s_->texture);
    if (s_->renderer) SDL_DestroyRenderer(s_->renderer);
    if (s_->window) SDL_DestroyWindow(s_->window);
    SDL_Quit();
}

bool DesktopBackend::ok() const {
    return s_->renderer != nullptr;
}

int DesktopBackend::pixelWidth() const {
    // Without a renderer the size stays 0.
    int w = 0, h = 0;
    if (s_->renderer) SDL_GetRendererOutputSize(s_->renderer, &w, &h);
    return w;
}

int DesktopBackend::pixelHeight() const {
    int w = 0, h = 0;
    if (s_->renderer) SDL_GetRendererOutputSize(s_->renderer, &w, &h);
    return h;
}

// A negative waitMs blocks until an event comes, 0 only looks, and a positive one waits at most
// that many milliseconds. Input is appended to out, which is not cleared; nothing may be added
// even after an event came, as with a wake.
void DesktopBackend::pollInput(std::vector<InputEvent>& out, int waitMs) {
    SDL_Event ev;
    bool got = false;
    if (waitMs < 0) {
        got = SDL_WaitEvent(&ev) == 1;
    } else if (waitMs > 0) {
        got = SDL_WaitEventTimeout(&ev, waitMs) == 1;
    } else {
        got = SDL_PollEvent(&ev) == 1;
    }
    while (got) {
        // A fresh event each time, because translate() fills only the fields its kind needs and
        // may have set some before returning false.
        InputEvent e;
        if (ev.type != s_->wakeEvent && translate(ev, *s_, s_->renderer, e)) out.push_back(std::move(e));
        got = SDL_PollEvent(&ev) == 1;
    }
}

void DesktopBackend::present(const PixelBuffer& frame) {
    if (!s_->renderer) return;
    if (!s_->texture || s_->textureW != frame.width() || s_->textureH != frame.height()) {
        if (s_->texture) SDL_DestroyTexture(s_->texture);
        s_->texture = SDL_CreateTexture(s_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        frame.width(), frame.height());
        s_->textureW = frame.width();
        s_->textureH = frame.height();
        // A placeholder of another size makes the copy below take the whole frame, which gives
        // shown the new dimensions.
        s_->shown = PixelBuffer(1, 1);  // the new texture holds nothing yet
    }
    // A scroll or a slide changes a band of the frame, a tap a small part: only the changed rows
    // go to the texture, which for a software renderer is most of a frame's cost.
    const PixelBuffer::RowSpan rows = frame.rowsChangedSince(s_->shown);
    if (!rows.empty()) {
        // last is exclusive: for changed rows 100 to 140 of a frame 640 wide, the band is 40 rows
        // high and the source starts 64000 pixels in. The offset counts pixels while the stride
        // counts bytes, so rows must be packed without padding.
        const SDL_Rect band{0, rows.first, frame.width(), rows.last - rows.first};
        SDL_UpdateTexture(s_->texture, &band, frame.data() + size_t(rows.first) * size_t(frame.width()),
                          frame.stride());
        if (s_->shown.width() != frame.width() || s_->shown.height() != frame.height()) {
            s_->shown = frame;
        } else {
            // shown must follow each upload exactly; a row left out here would be compared with
            // stale pixels next time and could be skipped wrongly.
            const size_t at = size_t(rows.first) * size_t(frame.width());
            std::memcpy(s_->shown.data() + at, frame.data() + at,
                        size_t(rows.last - rows.first) * size_t(frame.stride()));
        }
    }
    // The window is redrawn even when no row changed, since SDL doesn't promise that the back
    // buffer survives a present. The texture still holds the full picture.
    SDL_RenderClear(s_->renderer);
    SDL_RenderCopy(s_->renderer, s_->texture, nullptr, nullptr);
    SDL_RenderPresent(s_->renderer);
}

void DesktopBackend::wake() {
    SDL_Event ev{};
    ev.type = s_->wakeEvent;
    SDL_PushEvent(&ev);  // thread-safe in SDL2
}

void DesktopBackend::startTextInput() {
    // translate() reads this flag to leave + and - to the text events while a field is being typed
    // in.
    s_->textInput = true;
    SDL_StartTextInput();
}

void DesktopBackend::stopTextInput() {
    s_->textInput = false;
    SDL_StopTextInput();
}

}  // namespace eng
