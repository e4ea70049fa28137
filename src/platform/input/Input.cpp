/*
 * Answers from the current engine's InputState, so a call with no engine running throws.
 */
#include "platform/input/Input.hpp"

#include "platform/loop/Engine.hpp"

namespace eng {
namespace {
InputState& S() {
    return Engine::Current().input();
}
}  // namespace

bool Input::PointerDown() {
    return S().pointerDown && !S().capturedByInterface;
}
bool Input::PointerHeld() {
    return S().pointerHeld && !S().capturedByInterface;
}
bool Input::PointerUp() {
    return S().pointerUp && !S().capturedByInterface;
}
Vec2 Input::PointerPosition() {
    return S().pointerPosition;
}
bool Input::KeyDown(Key key) {
    return S().keyDown[static_cast<int>(key)];
}
bool Input::KeyHeld(Key key) {
    return S().keyHeld[static_cast<int>(key)];
}
bool Input::RawPointerDown() {
    return S().pointerDown;
}
bool Input::RawPointerHeld() {
    return S().pointerHeld;
}
bool Input::RawPointerUp() {
    return S().pointerUp;
}
// The flag outlasts the release: BeginFrame clears it only once the pointer was up at the end of
// the frame before, so PointerUp stays false too.
void Input::CapturePointer() {
    S().capturedByInterface = true;
}

}  // namespace eng
