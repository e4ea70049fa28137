/*
 * Finds interface buttons, checks that they can be pressed at this moment and queues taps on them.
 * On and Named look a button up, Centre decides whether it is tappable and where, and Tap writes
 * the press and release into the bot's shared input script. The tap itself therefore plays out
 * over later frames, after Tap has returned.
 */
#include "content/bot/ScreenButton.hpp"

#include <vector>

#include "content/bot/BotInput.hpp"
#include "platform/device/Screen.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"

namespace content {

eng::Ref<eng::Button> ScreenButton::On(const eng::Ref<eng::SceneObject>& obje) {
    eng::SceneObject* o = obje.get();
    if (o == nullptr) return {};
    if (eng::Ref<eng::Button> b = o->GetComponent<eng::Button>()) return b;
    return o->GetComponentInChildren<eng::Button>(true);
}

// Depth-first search with its own stack. Children are pushed in order and popped from the end, so
// among equal names the last sibling's branch wins. A matching object without a button does not
// end the search.
eng::Ref<eng::Button> ScreenButton::Named(const eng::Ref<eng::SceneObject>& root,
                                          const std::string& name) {
    if (!root) return {};
    std::vector<eng::Transform*> stack{root->transform().get()};
    while (!stack.empty()) {
        eng::Transform* t = stack.back();
        stack.pop_back();
        if (t == nullptr) continue;
        if (t->object().name() == name) {
            if (eng::Ref<eng::Button> b = t->object().GetComponent<eng::Button>()) return b;
        }
        for (eng::Transform* c : t->children())
            stack.push_back(c);
    }
    return {};
}

// The point is written before the size and screen checks, so callers must ignore it when the
// result is false.
bool ScreenButton::Centre(const eng::Ref<eng::Button>& button, eng::Vec2& centre) {
    eng::Button* b = button.get();
    if (b == nullptr || !b->CanBeClicked() || !b->gameObject()->activeInHierarchy()) return false;
    eng::Ref<eng::RectTransform> r = b->gameObject()->GetComponent<eng::RectTransform>();
    if (!r || !r->laidOut()) return false;
    const auto corners = r->GetScreenCorners();
    centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // A button squashed flat (mid-animation) or outside the screen is not there to tap.
    const eng::Vec2 span = corners[2] - corners[0];
    if (std::abs(span.x) < 2.0f || std::abs(span.y) < 2.0f) return false;
    return centre.x >= 0.0f && centre.y >= 0.0f &&
           centre.x <= static_cast<float>(eng::Screen::width()) &&
           centre.y <= static_cast<float>(eng::Screen::height()) && r->ContainsScreenPoint(centre);
}

bool ScreenButton::Tap(const eng::Ref<eng::Button>& button) {
    eng::Vec2 at;
    if (!Centre(button, at)) return false;
    eng::ScriptedInput& s = BotInput::Get().script();
    s.PressAt(at);
    s.NextFrame();
    s.NextFrame();
    s.ReleaseAt(at);
    // Moves the script past the release, so input queued next does not share its frame.
    s.NextFrame();
    eng::Log::Info("bot: taps '" + button->gameObject()->name() + "'");
    return true;
}

}  // namespace content
