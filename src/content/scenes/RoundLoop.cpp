/*
 * Puts a message on its own canvas and runs one round in two states. While the round is open, each
 * frame scans the ragdolls and the camera's trigger; the first win or loss writes the message and
 * latches. After that only a timer and a tap count, until the active scene is loaded again.
 */
#include "content/scenes/RoundLoop.hpp"

#include "enemies/CamOlumTrig.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {

eng::Ref<RoundLoop> RoundLoop::Add() {
    eng::Ref<eng::Canvas> canvas = eng::Canvas::Create("RoundCanvas");
    eng::Ref<eng::RectTransform> rt =
        eng::RectTransform::Create("RoundMessage", canvas->transform());
    rt->SetAnchors(eng::Vec2(0.5f, 0.45f), eng::Vec2(0.5f, 0.45f));
    rt->SetSizeDelta(eng::Vec2(1200.0f, 400.0f));
    eng::Ref<eng::Text> text = rt->gameObject()->AddComponent<eng::Text>();
    text->fontSize = 110.0f;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color(1.0f);
    eng::Ref<RoundLoop> loop = canvas->gameObject()->AddComponent<RoundLoop>();
    loop->message = text;
    return loop;
}

void RoundLoop::Update() {
    if (!over_) {
        bool anyAlive = false;
        for (const eng::Ref<game::RagdolKontrol>& rk :
             eng::FindObjectsOfType<game::RagdolKontrol>()) {
            if (rk->YasiyorMu && rk->gameObject()->CompareTag("Rakip")) anyAlive = true;
        }
        // Seeing no living enemy is not yet a win: one must have been seen alive first, or a frame
        // before the gang exists would end the round.
        sawEnemy_ = sawEnemy_ || anyAlive;
        const bool lost = game::CamOlumTrig::ct && game::CamOlumTrig::ct->oldu;
        const bool won = sawEnemy_ && !anyAlive;
        if (!lost && !won) return;
        over_ = true;
        if (message)
            message->text = lost ? "Caught!\nTap to try again" : "Roof cleared!\nTap to play again";
        return;
    }
    overFor_ += eng::Time::unscaledDeltaTime();
    // Unscaled time keeps the wait in real seconds under slow motion; a tap in the first second is
    // ignored.
    const bool tapped = overFor_ >= tapAfter && eng::Input::PointerDown();
    if (tapped || overFor_ >= restartAfter) eng::LoadScene(eng::ActiveSceneIndex());
}

}  // namespace content
