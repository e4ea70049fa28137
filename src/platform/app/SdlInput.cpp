/*
 * Drains SDL's event queue into the InputState passed to Poll. Pointer events go through ToScreen,
 * which scales and flips them; key events go through MapKey, and keys it does not know are
 * dropped. Size changes go on to Screen, while a close request only sets a flag, which stays set
 * for the owner to read.
 */
#include "platform/app/SdlInput.hpp"

#include <SDL2/SDL.h>

#include "platform/device/Screen.hpp"

namespace eng {
namespace {

Key MapKey(SDL_Keycode code) {
    // Relies on Key listing A to Z in order without gaps, as SDL's codes do: SDLK_c is SDLK_a + 2
    // and becomes Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    }
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::None;
    }
}

}  // namespace

Vec2 SdlInput::ToScreen(float x, float y, int windowW, int windowH, int drawW, int drawH) {
    // The two sizes differ on high-density displays. With a 400x800 window and an 800x1600
    // drawable, the point (100, 200) scales by 2 and flips to (200, 1200). An empty window size
    // scales by 1, which avoids a division by zero.
    float sx = windowW > 0 ? static_cast<float>(drawW) / static_cast<float>(windowW) : 1.0f;
    float sy = windowH > 0 ? static_cast<float>(drawH) / static_cast<float>(windowH) : 1.0f;
    return {x * sx, static_cast<float>(drawH) - y * sy};
}

Vec2 SdlInput::ToScreen(int x, int y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    if (window_) {
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
    }
    // Without a usable drawable size both pairs come from Screen, so the scale is 1 and only y is
    // flipped.
    if (dw <= 0 || dh <= 0) {
        dw = ww = Screen::width();
        dh = wh = Screen::height();
    }
    return ToScreen(static_cast<float>(x), static_cast<float>(y), ww, wh, dw, dh);
}

void SdlInput::RefreshSize() {
    if (!window_) return;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // An empty drawable is ignored, so Screen keeps its last usable size.
    if (dw > 0 && dh > 0) Screen::SetSize(dw, dh);
}

void SdlInput::Poll(InputState& state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                close_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    RefreshSize();
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    close_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && state.pointerHeld) {
                    state.Release(state.pointerPosition);  // no stuck press after alt-tab
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    state.Press(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A focus loss may have released the pointer already; the button event that
                // follows must not release it twice.
                if (e.button.button == SDL_BUTTON_LEFT && state.pointerHeld) {
                    state.Release(ToScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                state.Move(ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                // Holding a key makes SDL send repeated key-down events; only the first one counts
                // as a press.
                if (e.key.repeat == 0) {
                    Key key = MapKey(e.key.keysym.sym);
                    if (key != Key::None) state.KeyPress(key);
                }
                break;
            case SDL_KEYUP: {
                Key key = MapKey(e.key.keysym.sym);
                if (key != Key::None) state.KeyRelease(key);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace eng
