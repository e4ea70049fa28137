/*
 * Lays out the in-level canvas in code and hands the pieces to the components that drive them. Box
 * makes a placed rectangle, Label or Fill gives it something to draw, and Clips adds its pop and
 * shrink animations. Parents are made before their children, and LevelGosterge and UIKontrol get
 * their references once the widgets exist.
 */
#include "content/scenes/LevelHud.hpp"

#include <memory>

#include "core/Anahtarlar.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::Color;
using eng::RectTransform;
using eng::Ref;
using eng::Vec2;

// Both anchors take the same point, so the rectangle doesn't stretch with its parent: size is its
// full size and at its offset from that point. Anchor (1, 1) with at (-230, -90) puts the coin
// counter left of and below the top right corner.
Ref<RectTransform> Box(const char* name, Ref<eng::Transform> parent, Vec2 anchor, Vec2 size,
                       Vec2 at) {
    Ref<RectTransform> r = RectTransform::Create(name, parent);
    r->SetAnchors(anchor, anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return r;
}

// Labels take no pointer hits, so a touch on one can reach what lies beneath. The dark, half-clear
// outline keeps the white text readable on a bright background.
Ref<eng::Text> Label(Ref<RectTransform> r, const std::string& text, float size,
                     eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
    Ref<eng::Text> t = r->gameObject()->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = Color(1.0f);
    t->raycastTarget = false;
    Ref<eng::Outline> o = r->gameObject()->AddComponent<eng::Outline>();
    o->effectColor = Color(0.1f, 0.12f, 0.2f, 0.55f);
    o->effectDistance = Vec2(4.0f, -4.0f);
    return t;
}

// A sprite makes the image sliced, which stretches its middle and keeps its corners; callers with
// a round sprite set Simple afterwards so that it scales as a whole. Without a sprite the type
// keeps its default.
Ref<eng::Image> Fill(Ref<RectTransform> r, Color c, std::shared_ptr<eng::Sprite> sprite = {}) {
    Ref<eng::Image> i = r->gameObject()->AddComponent<eng::Image>();
    i->color = c;
    i->sprite = std::move(sprite);
    if (i->sprite) i->type = eng::ImageType::Sliced;
    i->raycastTarget = false;
    return i;
}

// Grows from 0.4 past full size to 1.2 at 0.18 s and settles at 1.0 at 0.35 s. Both axes share the
// keys, so the shape keeps its proportions.
std::shared_ptr<AnimationClip> Pop(const char* name) {
    auto c = AnimationClip::Create(name);
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        c->SetCurve("", axis, AnimationCurve({{0, 0.4f}, {0.18f, 1.2f}, {0.35f, 1.0f}}));
    }
    return c;
}

// Swells to 1.15, then shrinks to nothing at 0.45 s. The clip changes only the scale: the object
// stays active, and its scale must be raised again before it can be seen.
std::shared_ptr<AnimationClip> Shrink() {
    auto c = AnimationClip::Create("KuculerekYokOlma");
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        c->SetCurve("", axis, AnimationCurve({{0, 1.0f}, {0.12f, 1.15f}, {0.45f, 0.0f}}));
    }
    return c;
}

// Neither clip plays by itself. The pop is the default; the shrink has the same name on each
// object, so it can be asked for in the same way.
void Clips(Ref<eng::SceneObject> o, const char* pop) {
    Ref<eng::Animation> a = o->AddComponent<eng::Animation>();
    a->playAutomatically = false;
    auto p = Pop(pop);
    a->AddClip(p);
    a->AddClip(Shrink());
    a->SetClip(p);
}

}  // namespace

LevelHud BuildLevelHud() {
    LevelHud hud;
    Ref<eng::Canvas> canvas = eng::Canvas::Create("Arayuz");
    Ref<eng::Transform> root = canvas->transform();

    // Level number and the progress bar, top centre.
    Ref<RectTransform> ust =
        Box("LevelGosterge", root, Vec2(0.5f, 1.0f), Vec2(900, 240), Vec2(0, -200));
    Ref<RectTransform> yazi =
        Box("LevelText", ust->transform(), Vec2(0.5f, 1.0f), Vec2(900, 110), Vec2(0, -55));
    Ref<eng::Text> levelText = Label(yazi, "1", 92.0f);
    auto yuvarlak = eng::ProceduralSprites::RoundedRect(64, 64, 26.0f);
    Ref<RectTransform> zemin =
        Box("BarZemin", ust->transform(), Vec2(0.5f, 0.0f), Vec2(760, 64), Vec2(0, 60));
    Fill(zemin, Color(0.1f, 0.12f, 0.2f, 0.55f), yuvarlak);
    // The track is 760 by 64 and the bar 740 by 44, which leaves a rim of 10 on each side.
    Ref<RectTransform> bar =
        Box("AsamaBar", zemin->transform(), Vec2(0.5f, 0.5f), Vec2(740, 44), Vec2(0, 0));
    Ref<eng::Image> dolgu = Fill(bar, Color(1.0f, 0.8f, 0.2f, 1.0f));
    dolgu->type = eng::ImageType::Filled;
    dolgu->fillMethod = eng::FillMethod::Horizontal;
    dolgu->fillOrigin = 0;
    // The segment grid over the fill (AsamaUret draws into it).
    Ref<RectTransform> konteyner =
        Box("AsamaKonteyner", zemin->transform(), Vec2(0.5f, 0.5f), Vec2(740, 44), Vec2(0, 0));
    // As set here, n cells take 10 + 40n + 10(n - 1) = 50n units, so 14 cells fill 700 of the 740
    // and a 15th would run over.
    Ref<eng::GridLayout> izgara = konteyner->gameObject()->AddComponent<eng::GridLayout>();
    izgara->spacing = Vec2(10.0f, 0.0f);
    izgara->cellSize = Vec2(40.0f, 44.0f);
    izgara->padding.left = 10.0f;

    Ref<game::LevelGosterge> lg = ust->gameObject()->AddComponent<game::LevelGosterge>();
    lg->mevcutLevelText = levelText;
    lg->asamaBar = bar->gameObject();
    lg->asamaKonteyner = konteyner->gameObject();
    lg->varsayilanRenk = Color(1.0f, 1.0f, 1.0f, 0.18f);
    // The recipe captures nothing, so it can run long after this function has returned.
    lg->asamaOrnek = eng::Prefab("Asama", [](Ref<eng::SceneObject> o) {
        RectTransform::Of(*o);
        o->AddComponent<eng::Image>()->raycastTarget = false;
    });
    hud.lg = lg;

    // The coin counter, top right.
    Ref<RectTransform> para =
        Box("ParaObje", root, Vec2(1.0f, 1.0f), Vec2(360, 110), Vec2(-230, -90));
    Fill(para, Color(0.1f, 0.12f, 0.2f, 0.45f), yuvarlak);
    Ref<RectTransform> coin =
        Box("Coin", para->transform(), Vec2(0.0f, 0.5f), Vec2(86, 86), Vec2(60, 0));
    Ref<eng::Image> coinImage = Fill(coin, Color(1.0f), eng::ProceduralSprites::Coin(128));
    coinImage->type = eng::ImageType::Simple;
    Ref<RectTransform> paraYazi =
        Box("ParaText", para->transform(), Vec2(0.5f, 0.5f), Vec2(200, 100), Vec2(40, 0));
    Ref<eng::Text> paraText = Label(
        paraYazi, std::to_string(eng::StoredSettings::Instance().GetInt(game::Anahtarlar::Para)),
        64.0f, eng::TextAnchor::MiddleRight);
    Clips(para->gameObject(), "ParaCik");

    // "+300" over the chest.
    Ref<RectTransform> sandik =
        Box("MoneyChestText", root, Vec2(0.5f, 0.62f), Vec2(700, 180), Vec2(0, 0));
    Ref<eng::Text> sandikYazi = Label(sandik, "+300", 150.0f);
    sandikYazi->color = Color(1.0f, 0.86f, 0.25f, 1.0f);
    Clips(sandik->gameObject(), "SandikYaziCik");
    sandik->gameObject()->SetActive(false);

    // The tutorial's swipe hint: a fingertip sliding across the screen.
    Ref<RectTransform> parmak = Box("Finger", root, Vec2(0.5f, 0.42f), Vec2(150, 150), Vec2(0, 0));
    Fill(parmak, Color(1.0f, 1.0f, 1.0f, 0.9f), eng::ProceduralSprites::Circle(128))->type =
        eng::ImageType::Simple;
    Ref<RectTransform> parmakYazi =
        Box("FingerText", parmak->transform(), Vec2(0.5f, 0.0f), Vec2(900, 120), Vec2(0, -110));
    Label(parmakYazi, "Swipe across an enemy!", 70.0f);
    auto kaydir = AnimationClip::Create("Kaydir", eng::WrapMode::Loop);
    // Slides from -260 to 260 in 0.8 s, rests until 1.3 s, jumps back within 0.01 s and waits
    // until 1.6 s before the next loop. The hint text is a child of the fingertip, so it moves
    // along.
    kaydir->SetCurve(
        "", eng::BindingTarget::RectTransform, "anchoredPosition.x",
        AnimationCurve(
            {{0.0f, -260.0f}, {0.8f, 260.0f}, {1.3f, 260.0f}, {1.31f, -260.0f}, {1.6f, -260.0f}}));
    Ref<eng::Animation> parmakAnim = parmak->gameObject()->AddComponent<eng::Animation>();
    parmakAnim->AddClip(kaydir);
    parmakAnim->SetClip(kaydir);
    parmak->gameObject()->SetActive(false);

    // The prompt, lower middle.
    Ref<RectTransform> istem = Box("Istem", root, Vec2(0.5f, 0.14f), Vec2(1000, 300), Vec2(0, 0));
    hud.prompt = Label(istem, "Tap to play", 96.0f);

    Ref<game::UIKontrol> ui = canvas->gameObject()->AddComponent<game::UIKontrol>();
    ui->paraObje = para->gameObject();
    ui->paraText = paraText;
    ui->moneyChestText = sandik->gameObject();
    ui->finger = parmak->gameObject();
    hud.ui = ui;
    return hud;
}

}  // namespace content
