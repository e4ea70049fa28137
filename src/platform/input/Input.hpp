#pragma once

#include "platform/input/Key.hpp"
#include "platform/math/Types.hpp"

namespace eng {

// The game's view of the pointer and keys for the current frame. A press that the interface
// captured (it began on a button) is hidden from the game from its down to its up.
class Input {
public:
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vec2 PointerPosition();
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);

    // Uncaptured values, for the interface itself.
    static bool RawPointerDown();
    static bool RawPointerHeld();
    static bool RawPointerUp();
    static void CapturePointer();
};

}  // namespace eng
