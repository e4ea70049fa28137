#pragma once

#include <array>

#include "platform/input/Key.hpp"
#include "platform/math/Types.hpp"

namespace eng {

// The primary pointer and keys as seen by one frame. Pixels, origin bottom-left, y up.
struct InputState {
    bool pointerDown = false;  // went down this frame
    bool pointerHeld = false;  // down at the end of this frame
    bool pointerUp = false;    // went up this frame
    Vec2 pointerPosition{0.0f};
    // A press that began on an interface control belongs to the interface until it ends.
    bool capturedByInterface = false;
    std::array<bool, static_cast<int>(Key::Count)> keyDown{};
    std::array<bool, static_cast<int>(Key::Count)> keyHeld{};

    void BeginFrame() {
        pointerDown = false;
        pointerUp = false;
        keyDown.fill(false);
        if (!pointerHeld) capturedByInterface = false;
    }
    void Press(Vec2 at) {
        pointerPosition = at;
        pointerDown = true;
        pointerHeld = true;
        capturedByInterface = false;
    }
    void Move(Vec2 to) { pointerPosition = to; }
    void Release(Vec2 at) {
        pointerPosition = at;
        pointerUp = true;
        pointerHeld = false;
    }
    void KeyPress(Key key) {
        keyDown[static_cast<int>(key)] = true;
        keyHeld[static_cast<int>(key)] = true;
    }
    void KeyRelease(Key key) { keyHeld[static_cast<int>(key)] = false; }
};

// Fills the input state at the start of each frame (window events, a script, ...).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputState& state) = 0;
};

}  // namespace eng
