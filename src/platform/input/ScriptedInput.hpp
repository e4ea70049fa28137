#pragma once

#include <deque>
#include <variant>

#include "platform/input/InputState.hpp"

namespace eng {

// Input from a script (tests, the autoplay bot). Queued actions take effect at the next frame's
// input read; all actions queued for a frame apply together, so a press and a release can land in
// the same frame.
class ScriptedInput final : public InputSource {
public:
    void PressAt(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void ReleaseAt(Vec2 position);
    void TapKey(Key key);
    // Ends the current batch: later actions land one frame later.
    void NextFrame();

    bool Idle() const { return frames_.empty(); }
    void Poll(InputState& state) override;

private:
    struct PressAction {
        Vec2 at;
    };
    struct MoveAction {
        Vec2 to;
    };
    struct ReleaseAction {
        bool here;
        Vec2 at;
    };
    struct KeyAction {
        Key key;
    };
    using Action = std::variant<PressAction, MoveAction, ReleaseAction, KeyAction>;

    std::deque<std::deque<Action>>& Batches();
    std::deque<std::deque<Action>> frames_;
    bool batchOpen_ = false;
    std::deque<Key> keysToRelease_;
};

}  // namespace eng
