#include "content/scenes/LevelHud.hpp"

#include <memory>

#include "content/screens/Screens.hpp"
#include "levels/LevelGosterge.hpp"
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

using eng::Color;
using eng::RectTransform;
using eng::Ref;
using eng::Vec2;

Ref<RectTransform> Box(const char* name, Ref<eng::Transform> parent, Vec2 anchor, Vec2 size,
                       Vec2 at) {
    Ref<RectTransform> r = RectTransform::Create(name, parent);
    r->SetAnchors(anchor, anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return r;
}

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

Ref<eng::Image> Fill(Ref<RectTransform> r, Color c, std::shared_ptr<eng::Sprite> sprite = {}) {
    Ref<eng::Image> i = r->gameObject()->AddComponent<eng::Image>();
    i->color = c;
    i->sprite = std::move(sprite);
    if (i->sprite) i->type = eng::ImageType::Sliced;
    i->raycastTarget = false;
    return i;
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
        Box("LevelText", ust->transform(), Vec2(0.5f, 1.0f), Vec2(300, 110), Vec2(0, -55));
    Ref<eng::Text> levelText = Label(yazi, "1", 92.0f);
    auto yuvarlak = eng::ProceduralSprites::RoundedRect(64, 64, 26.0f);
    Ref<RectTransform> zemin =
        Box("BarZemin", ust->transform(), Vec2(0.5f, 0.0f), Vec2(760, 64), Vec2(0, 60));
    Fill(zemin, Color(0.1f, 0.12f, 0.2f, 0.55f), yuvarlak);
    Ref<RectTransform> bar =
        Box("AsamaBar", zemin->transform(), Vec2(0.5f, 0.5f), Vec2(740, 44), Vec2(0, 0));
    Ref<eng::Image> dolgu = Fill(bar, Color(1.0f, 0.8f, 0.2f, 1.0f));
    dolgu->type = eng::ImageType::Filled;
    dolgu->fillMethod = eng::FillMethod::Horizontal;
    dolgu->fillOrigin = 0;
    // The segment grid over the fill (AsamaUret draws into it).
    Ref<RectTransform> konteyner =
        Box("AsamaKonteyner", zemin->transform(), Vec2(0.5f, 0.5f), Vec2(740, 44), Vec2(0, 0));
    Ref<eng::GridLayout> izgara = konteyner->gameObject()->AddComponent<eng::GridLayout>();
    izgara->spacing = Vec2(10.0f, 0.0f);
    izgara->cellSize = Vec2(40.0f, 44.0f);
    izgara->padding.left = 10.0f;

    Ref<game::LevelGosterge> lg = ust->gameObject()->AddComponent<game::LevelGosterge>();
    lg->mevcutLevelText = levelText;
    lg->asamaBar = bar->gameObject();
    lg->asamaKonteyner = konteyner->gameObject();
    lg->varsayilanRenk = Color(1.0f, 1.0f, 1.0f, 0.18f);
    lg->asamaOrnek = eng::Prefab("Asama", [](Ref<eng::SceneObject> o) {
        RectTransform::Of(*o);
        o->AddComponent<eng::Image>()->raycastTarget = false;
    });
    hud.lg = lg;

    // Start, win and lose screens, the coins, the chest text and the finger: the screens.
    Screens screens = BuildScreens();
    hud.ui = screens.ui;
    return hud;
}

}  // namespace content
