/*
 * Builds two small pieces that scenes share, both driven by scale curves made in code: a word on
 * its own canvas with a pop-in clip, and a wobble clip for a mesh. Neither starts playing here, so
 * the caller decides when.
 */
#include "content/scenes/SceneCommon.hpp"

#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {

eng::Ref<eng::SceneObject> BonusWordObject() {
    eng::Ref<eng::Canvas> canvas = eng::Canvas::Create("Arayuz");
    eng::Ref<eng::RectTransform> rt = eng::RectTransform::Create("bonusText", canvas->transform());
    rt->SetAnchors(eng::Vec2(0.5f, 0.7f), eng::Vec2(0.5f, 0.7f));
    rt->SetSizeDelta(eng::Vec2(1200.0f, 260.0f));
    eng::Ref<eng::SceneObject> obje = rt->gameObject();
    eng::Ref<eng::Text> yazi = obje->AddComponent<eng::Text>();
    yazi->fontSize = 160.0f;
    yazi->alignment = eng::TextAnchor::MiddleCenter;
    eng::Ref<eng::Animation> anim = obje->AddComponent<eng::Animation>();
    auto klip = eng::AnimationClip::Create("YaziCik");
    // Width and height grow together from 0.3 to 1 in 0.35 s; z stays at 1, as flat text has no
    // depth to scale.
    klip->SetCurve("", "localScale.x", eng::AnimationCurve::EaseInOut(0.0f, 0.3f, 0.35f, 1.0f));
    klip->SetCurve("", "localScale.y", eng::AnimationCurve::EaseInOut(0.0f, 0.3f, 0.35f, 1.0f));
    klip->SetCurve("", "localScale.z", eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f));
    anim->playAutomatically = false;
    anim->AddClip(klip);
    anim->SetClip(klip);
    return obje;
}

// A short squash and stretch for cut pieces.
std::shared_ptr<eng::AnimationClip> JellyClip(const char* ad) {
    auto klip = eng::AnimationClip::Create(ad);
    // The two curves oppose each other: at 0.1 s the piece is 1.12 wide and 0.9 tall, at 0.2 s
    // 0.94 and 1.05. Both end at 1, leaving no lasting distortion.
    const eng::AnimationCurve yatay{{0.0f, 1.0f}, {0.1f, 1.12f}, {0.2f, 0.94f}, {0.3f, 1.0f}};
    const eng::AnimationCurve dikey{{0.0f, 1.0f}, {0.1f, 0.9f}, {0.2f, 1.05f}, {0.3f, 1.0f}};
    klip->SetCurve("", "localScale.x", yatay);
    klip->SetCurve("", "localScale.y", dikey);
    klip->SetCurve("", "localScale.z", yatay);
    return klip;
}

}  // namespace content
