/*
 * Queues scripted actions in one batch per frame and applies one batch on each Poll. The flag
 * batchOpen_ tells whether a new action joins the last batch or starts another.
 */
#include "platform/input/ScriptedInput.hpp"

namespace eng {

std::deque<std::deque<ScriptedInput::Action>>& ScriptedInput::Batches() {
    if (!batchOpen_ || frames_.empty()) {
        frames_.emplace_back();
        batchOpen_ = true;
    }
    return frames_;
}

void ScriptedInput::PressAt(Vec2 position) {
    Batches().back().push_back(PressAction{position});
}
void ScriptedInput::MoveTo(Vec2 position) {
    Batches().back().push_back(MoveAction{position});
}
void ScriptedInput::Release() {
    Batches().back().push_back(ReleaseAction{false, {}});
}
void ScriptedInput::ReleaseAt(Vec2 position) {
    Batches().back().push_back(ReleaseAction{true, position});
}
void ScriptedInput::TapKey(Key key) {
    Batches().back().push_back(KeyAction{key});
}

void ScriptedInput::NextFrame() {
    // Press, NextFrame, NextFrame, Release puts the press in the first frame, nothing in the
    // second and the release in the third.
    if (!batchOpen_) frames_.emplace_back();  // an empty frame in the script
    batchOpen_ = false;
}

void ScriptedInput::Poll(InputState& state) {
    // A tapped key goes up at the next Poll, before the new batch, so the same key can be tapped
    // again there.
    while (!keysToRelease_.empty()) {
        state.KeyRelease(keysToRelease_.front());
        keysToRelease_.pop_front();
    }
    if (frames_.empty()) return;
    std::deque<Action> batch = std::move(frames_.front());
    frames_.pop_front();
    // The last batch is gone, so a NextFrame now adds an empty frame instead of closing a batch.
    if (frames_.empty()) batchOpen_ = false;
    for (const Action& action : batch) {
        if (auto* p = std::get_if<PressAction>(&action)) {
            state.Press(p->at);
        } else if (auto* m = std::get_if<MoveAction>(&action)) {
            state.Move(m->to);
        } else if (auto* r = std::get_if<ReleaseAction>(&action)) {
            state.Release(r->here ? r->at : state.pointerPosition);
        } else if (auto* k = std::get_if<KeyAction>(&action)) {
            state.KeyPress(k->key);
            keysToRelease_.push_back(k->key);
        }
    }
}

}  // namespace eng
