#pragma once

#include "platform/input/InputState.hpp"

struct SDL_Window;

namespace eng {

// Reads the window's events at the start of each frame: the left mouse button (and touch,
// which SDL turns into the same mouse events) as the one pointer, keys, resizes and the close
// request. Pixels with the origin bottom-left, in drawable pixels.
class SdlInput final : public InputSource {
public:
    void Attach(SDL_Window* window) { window_ = window; }  // not owned
    void Poll(InputState& state) override;

    bool closeRequested() const { return close_; }

    // Window coordinates (origin top-left) to drawable pixels with the origin bottom-left.
    static Vec2 ToScreen(float x, float y, int windowW, int windowH, int drawW, int drawH);

private:
    Vec2 ToScreen(int x, int y) const;
    void RefreshSize();

    SDL_Window* window_ = nullptr;
    bool close_ = false;
};

}  // namespace eng
