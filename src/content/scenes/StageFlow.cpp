/*
 * Runs a level's screens as a small state machine. Add builds the canvas and wires the buttons,
 * Start resets the text and the shared started flag, and Update then polls the camera's progress
 * and its death trigger once a frame. Play moves from Ready to Playing, then to Won or Lost; Lost
 * goes back to Playing through Continue or on to Falling through Decline. Won and Falling end with
 * a reload of the scene. Each change of phase restarts phaseFor_, so the waits count from entry to
 * the phase.
 */
#include "content/scenes/StageFlow.hpp"

#include <algorithm>
#include <string>

#include "camera/CamJumpKontrol.hpp"
#include "content/demo/ParticleRecipes.hpp"
#include "core/GameControl.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

using eng::Color;
using eng::RectTransform;
using eng::Ref;
using eng::Vec2;

Ref<RectTransform> Box(const char* name, Ref<eng::Transform> parent, Vec2 anchor, Vec2 size,
                       Vec2 offset = Vec2(0.0f)) {
    Ref<RectTransform> r = RectTransform::Create(name, parent);
    // Both anchors are the same point, so the size delta is the box's full size and does not
    // follow the parent's.
    r->SetAnchors(anchor, anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(offset);
    return r;
}

Ref<eng::Text> Label(Ref<RectTransform> r, const char* text, float size, Color color) {
    Ref<eng::Text> t = r->gameObject()->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->color = color;
    // The text lets pointer hits through, so a label does not cover the button it sits on.
    t->raycastTarget = false;
    Ref<eng::Outline> o = r->gameObject()->AddComponent<eng::Outline>();
    o->effectColor = Color(0.05f, 0.08f, 0.2f, 0.7f);
    o->effectDistance = Vec2(4.0f, -4.0f);
    return t;
}

Ref<eng::Button> MakeButton(const char* name, Ref<eng::Transform> parent, Vec2 anchor, Vec2 size,
                            Vec2 offset, const char* text, Color color, float fontSize = 64.0f) {
    Ref<RectTransform> r = Box(name, parent, anchor, size, offset);
    Ref<eng::Image> img = r->gameObject()->AddComponent<eng::Image>();
    // The sprite is made at half the button's size, 320 by 95 for a button of 640 by 190. Sliced
    // drawing enlarges it without stretching the rounded corners.
    img->sprite = eng::ProceduralSprites::RoundedRect(
        static_cast<int>(size.x / 2.0f), static_cast<int>(size.y / 2.0f), size.y * 0.22f);
    img->type = eng::ImageType::Sliced;
    img->color = color;
    Ref<eng::Button> b = r->gameObject()->AddComponent<eng::Button>();
    Ref<RectTransform> l = RectTransform::Create("Label", r->transform());
    l->Stretch();
    Label(l, text, fontSize, Color(1.0f));
    return b;
}

}  // namespace

Ref<StageFlow> StageFlow::Add(Ref<game::CamJumpKontrol> kontrol, Ref<game::GameControl> gc,
                              std::vector<int> gangStops) {
    Ref<eng::Canvas> canvas = eng::Canvas::Create("StageCanvas");
    Ref<eng::Transform> root = canvas->transform();
    Ref<StageFlow> f = canvas->gameObject()->AddComponent<StageFlow>();
    f->kontrol = kontrol;
    f->gc = gc;
    f->gangStops = std::move(gangStops);

    f->stage =
        Label(Box("Stage", root, Vec2(0.5f, 1.0f), Vec2(900.0f, 140.0f), Vec2(0.0f, -140.0f)), "",
              72.0f, Color(1.0f));
    f->title = Label(Box("Title", root, Vec2(0.5f, 0.52f), Vec2(1000.0f, 300.0f)), "", 120.0f,
                     Color(1.0f, 0.92f, 0.3f, 1.0f));
    f->hint =
        Label(Box("Hint", root, Vec2(0.5f, 0.5f), Vec2(1000.0f, 160.0f)), "", 70.0f, Color(1.0f));

    // Power-ups on the start screen: each taken at most once, for this run only.
    Ref<RectTransform> start =
        Box("StartPanel", root, Vec2(0.5f, 0.0f), Vec2(1000.0f, 260.0f), Vec2(0.0f, 260.0f));
    f->startPanel = start->gameObject();
    struct Guc {
        const char* name;
        const char* text;
        Color color;
        // A pointer to member lets one loop wire all three buttons, each to its own method of
        // GameControl.
        void (game::GameControl::*apply)();
    };
    const Guc guclar[] = {
        {"Shield", "SHIELD", Color(0.2f, 0.55f, 1.0f, 1.0f), &game::GameControl::Kalkan},
        {"OneHit", "ONE HIT", Color(0.95f, 0.35f, 0.25f, 1.0f), &game::GameControl::TekAtma},
        {"Multi", "MULTI", Color(0.7f, 0.3f, 0.95f, 1.0f), &game::GameControl::CokluKesim},
    };
    // Centres at -330, 0 and 330 with buttons 300 wide leave gaps of 30 and fit in the panel's
    // 1000.
    float x = -330.0f;
    for (const Guc& g : guclar) {
        Ref<eng::Button> b =
            MakeButton(g.name, start->transform(), Vec2(0.5f, 0.5f), Vec2(300.0f, 200.0f),
                       Vec2(x, 0.0f), g.text, g.color, 56.0f);
        // Copied out of the table, which is gone by the time a click comes; the listener must not
        // capture g itself.
        auto apply = g.apply;
        b->onClick().AddListener([gc, b, apply] {
            if (game::GameControl* c = gc.get()) (c->*apply)();
            // Turning the button off after its first click is what limits it to one use.
            if (eng::Button* self = b.get()) self->SetInteractable(false);
        });
        x += 330.0f;
    }

    Ref<RectTransform> lose = Box("LosePanel", root, Vec2(0.5f, 0.3f), Vec2(1000.0f, 520.0f));
    f->losePanel = lose->gameObject();
    Ref<eng::Button> devam =
        MakeButton("Continue", lose->transform(), Vec2(0.5f, 0.5f), Vec2(640.0f, 190.0f),
                   Vec2(0.0f, 110.0f), "CONTINUE", Color(0.2f, 0.78f, 0.35f, 1.0f));
    f->continueButton = devam->gameObject();
    devam->onClick().AddListener([f] {
        if (StageFlow* s = f.get()) s->Continue();
    });
    Ref<eng::Button> hayir =
        MakeButton("NoThanks", lose->transform(), Vec2(0.5f, 0.5f), Vec2(480.0f, 140.0f),
                   Vec2(0.0f, -120.0f), "No thanks", Color(0.35f, 0.38f, 0.45f, 0.9f), 56.0f);
    hayir->onClick().AddListener([f] {
        if (StageFlow* s = f.get()) s->Decline();
    });
    // Hidden only once its buttons are built; Update shows it on the first loss.
    f->losePanel->SetActive(false);
    return f;
}

game::CamOlumTrig* StageFlow::Trigger() const {
    return game::CamOlumTrig::ct.get();
}

void StageFlow::Start() {
    // The flag is static and outlives a scene load, so a replay would otherwise begin with the
    // last run's value.
    game::UIKontrol::basladi = false;
    if (title) title->text = "ROOFTOP\nBLADE";
    if (hint) hint->text = waitForTap ? "Tap to start" : "";
    ShowStage();
}

void StageFlow::Celebrate() {
    const eng::Ref<eng::Camera> kamera = eng::Camera::main();
    // Without a main camera there is nowhere to place the bursts, and the win goes on without
    // them.
    if (!kamera) return;
    const eng::Transform& k = *kamera->transform();
    for (const float x : {-1.6f, 1.6f}) {
        Ref<eng::SceneObject> o = eng::SceneObject::Create("Konfeti");
        // Each burst starts 5 ahead of the camera, 1.6 to one side and 1 below it, following the
        // camera's heading at that moment.
        o->transform()->SetPosition(k.position() + k.forward() * 5.0f + k.right() * x -
                                    eng::kUp * 1.0f);
        Ref<eng::ParticleEffect> e = o->AddComponent<eng::ParticleEffect>();
        ParticleRecipes::Confetti(*e);
        e->Play();
        eng::Destroy(o, 4.0f);
    }
}

void StageFlow::ShowStage() {
    if (!stage) return;
    const game::CamJumpKontrol* k = kontrol.get();
    const int reached = k != nullptr ? k->ulasilanDurak : 0;
    const int total = static_cast<int>(gangStops.size());
    // A gang counts as done only when the camera has reached a later stop. With gangs at stops 1,
    // 3 and 5 and stop 3 reached, one is done and the text reads "STAGE 2 / 3".
    const int done = static_cast<int>(
        std::count_if(gangStops.begin(), gangStops.end(), [&](int s) { return s < reached; }));
    // The cap keeps the number at the total after the last gang; with no gang stops it reads 0 /
    // 0.
    const int current = std::min(total, done + 1);
    stage->text = "STAGE " + std::to_string(current) + " / " + std::to_string(total);
}

void StageFlow::Begin() {
    // Only the first call has an effect, so the run cannot be started twice.
    if (phase_ != Phase::Ready) return;
    phase_ = Phase::Playing;
    phaseFor_ = 0.0f;
    if (title) title->text = "";
    if (hint) hint->text = "";
    if (eng::SceneObject* p = startPanel.get()) p->SetActive(false);
    game::UIKontrol::basladi = true;
    if (game::CamJumpKontrol* k = kontrol.get()) k->CamYeniPosGecDirekt();
}

void StageFlow::Continue() {
    if (phase_ != Phase::Lost || continued_) return;
    // Stays set for the rest of this run, and Update reads it to make the next loss final.
    continued_ = true;
    phase_ = Phase::Playing;
    phaseFor_ = 0.0f;
    if (eng::SceneObject* p = losePanel.get()) p->SetActive(false);
    if (title) title->text = "";
    // Playing tests oldu again on the next Update. If it were still true then, the run would be
    // lost at once and, with continued_ set, for good.
    if (game::CamOlumTrig* t = Trigger()) t->VideoluRespawn();
}

void StageFlow::Decline() {
    // Decline works only from Lost, so a caller must enter that phase first, as Update does for a
    // second loss.
    if (phase_ != Phase::Lost) return;
    phase_ = Phase::Falling;
    phaseFor_ = 0.0f;
    if (eng::SceneObject* p = losePanel.get()) p->SetActive(false);
    if (title) title->text = "LEVEL\nFAILED";
    if (game::CamOlumTrig* t = Trigger()) t->NoThanksOlmus();
}

void StageFlow::Update() {
    // Real seconds, so slow motion does not lengthen the waits.
    const float dt = eng::Time::unscaledDeltaTime();
    phaseFor_ += dt;
    switch (phase_) {
        case Phase::Ready:
            // Only one of the two conditions is in force: with waitForTap set, autoStartAfter is
            // ignored.
            if (waitForTap ? eng::Input::PointerDown() : phaseFor_ >= autoStartAfter) Begin();
            break;
        case Phase::Playing: {
            ShowStage();
            const game::CamOlumTrig* t = Trigger();
            // The loss is tested before the last stop and leaves the case, so being caught in the
            // frame of arrival counts as a loss.
            if (t != nullptr && t->oldu) {
                phase_ = Phase::Lost;
                phaseFor_ = 0.0f;
                if (title) title->text = "CAUGHT!";
                if (continued_) {
                    // One continue per level: the second loss is final.
                    Decline();
                } else if (eng::SceneObject* p = losePanel.get()) {
                    // A first loss leaves the phase at Lost, waiting for a button or for
                    // autoContinue.
                    p->SetActive(true);
                }
                break;
            }
            const game::CamJumpKontrol* k = kontrol.get();
            // Stops count from 0, so with four of them the level is won at index 3. The test for a
            // count above 0 matters: without stops the limit would be -1 and the run would be won
            // immediately.
            if (k != nullptr && k->durakSayisi() > 0 && k->ulasilanDurak >= k->durakSayisi() - 1) {
                phase_ = Phase::Won;
                phaseFor_ = 0.0f;
                game::UIKontrol::basladi = false;
                if (title) title->text = "LEVEL\nCOMPLETE";
                // Stays blank, since ShowStage runs only in Start and while playing.
                if (stage) stage->text = "";
                Celebrate();
            }
            break;
        }
        case Phase::Lost:
            // Waits one second after the loss. A second loss does not get here, as it has already
            // moved on to Falling.
            if (autoContinue && phaseFor_ >= 1.0f) Continue();
            break;
        case Phase::Falling:
        case Phase::Won:
            if (phaseFor_ >= 2.5f && hint) hint->text = "Tap to play again";
            // Taps in the first 2.5 seconds are ignored, so one left over from play does not skip
            // the ending.
            if (phaseFor_ >= 2.5f && eng::Input::PointerDown()) {
                eng::LoadScene(eng::ActiveSceneIndex());
            }
            break;
    }
}

}  // namespace content
