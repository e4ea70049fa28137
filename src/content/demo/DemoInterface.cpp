/*
 * Builds the demo's canvas in code: a title along the top, a swaying panel and a tap button near
 * the bottom. Build creates the title first because the tap counter needs its text as the place to
 * show the count. The small helpers share the text set-up and the bottom-anchored layout.
 */
#include "content/demo/DemoInterface.hpp"

#include "content/demo/TapCounter.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {
namespace {

using eng::Color;
using eng::RectTransform;
using eng::Ref;
using eng::Vec2;

Ref<eng::Text> Label(Ref<RectTransform> rect, const char* text, float size, Color color) {
    Ref<eng::Text> t = rect->gameObject()->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->color = color;
    // Text lies over the button's image; leaving it out of raycasts lets the tap reach the button.
    t->raycastTarget = false;
    return t;
}

// Bottom-centred box of the given size, `lift` canvas units above the bottom edge.
Ref<RectTransform> BottomBox(const char* name, Ref<eng::Transform> parent, Vec2 size, float lift) {
    Ref<RectTransform> r = RectTransform::Create(name, parent);
    r->SetAnchors(Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f));
    r->SetPivot(Vec2(0.5f, 0.0f));
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(Vec2(0.0f, lift));
    return r;
}

}  // namespace

void DemoInterface::Build() {
    Ref<eng::Canvas> canvas = eng::Canvas::Create("Canvas");
    Ref<eng::Transform> root = canvas->transform();

    Ref<RectTransform> title = RectTransform::Create("Title", root);
    title->SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
    title->SetPivot(Vec2(0.5f, 1.0f));
    // The anchors span the full width, so the negative x is a margin: the title is 80 units
    // narrower than the canvas, 40 on each side. The y value is a plain height of 200.
    title->SetSizeDelta(Vec2(-80.0f, 200.0f));
    title->SetAnchoredPosition(Vec2(0.0f, -80.0f));
    Ref<eng::Text> titleText = Label(title, kTitle, 84.0f, Color(1.0f));
    Ref<eng::Outline> shadow = title->gameObject()->AddComponent<eng::Outline>();
    shadow->effectDistance = Vec2(3.0f, -3.0f);

    Ref<RectTransform> panel = BottomBox("Panel", root, Vec2(640.0f, 150.0f), 400.0f);
    panel->gameObject()->AddComponent<eng::Image>()->color = Color(0.12f, 0.12f, 0.25f, 0.7f);
    Ref<RectTransform> panelLabel = RectTransform::Create("Label", panel->transform());
    panelLabel->Stretch();
    Label(panelLabel, "Animated panel", 60.0f, Color(0.85f, 0.95f, 1.0f, 1.0f));
    auto sway = eng::AnimationClip::Create("Sway", eng::WrapMode::Loop);
    // First and last keys are equal, so the three-second loop restarts without a jump. Only x is
    // animated, which leaves the panel's lift of 400 alone.
    sway->SetCurve("", eng::BindingTarget::RectTransform, "anchoredPosition.x",
                   eng::AnimationCurve({{0.0f, -150.0f}, {1.5f, 150.0f}, {3.0f, -150.0f}}));
    // Stretches twice per loop, at the middle of each crossing. The pivot is on the bottom edge,
    // so the panel grows upwards only: 150 units become 172.5 at the peak.
    sway->SetCurve("", "localScale.y",
                   eng::AnimationCurve(
                       {{0.0f, 1.0f}, {0.75f, 1.15f}, {1.5f, 1.0f}, {2.25f, 1.15f}, {3.0f, 1.0f}}));
    Ref<eng::Animation> animation = panel->gameObject()->AddComponent<eng::Animation>();
    animation->AddClip(sway);
    animation->SetClip(sway);

    // Covers heights 150 to 320, which leaves 80 units free below the panel at 400.
    Ref<RectTransform> button = BottomBox("Button", root, Vec2(560.0f, 170.0f), 150.0f);
    button->gameObject()->AddComponent<eng::Image>()->color = Color(1.0f, 0.55f, 0.15f, 1.0f);
    Ref<eng::Button> tap = button->gameObject()->AddComponent<eng::Button>();
    Ref<RectTransform> buttonLabel = RectTransform::Create("Label", button->transform());
    buttonLabel->Stretch();
    Label(buttonLabel, "Tap me", 72.0f, Color(1.0f));
    Ref<TapCounter> counter = button->gameObject()->AddComponent<TapCounter>();
    // Connects the counter to the title's text before a tap can arrive.
    counter->label = titleText;
    // The listener holds a reference to the counter and tests it on each tap, so a tap after the
    // counter is gone does nothing.
    tap->onClick().AddListener([counter] {
        if (TapCounter* c = counter.get()) c->Tap();
    });
}

}  // namespace content
