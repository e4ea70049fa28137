/*
 * Thin wrappers over the engine's scene, input and log calls, plus helpers that fill animation
 * clips at run time. The two rewriting helpers take the same path: YazilacakKlip fetches and
 * empties a clip, IkiAnahtar supplies each new curve, and the component then plays the clip by
 * name. In them a missing clip leads to a warning and no playback. Scene objects and animation
 * components are dereferenced without a test, so callers must pass valid ones.
 */
#include "core/UzantiMetotlar.hpp"

#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/ui/RectTransform.hpp"

namespace game {

void UzantiMetotlar::Yaz(const std::string& yazi) {
    eng::Log::Info(yazi);
}

void UzantiMetotlar::ObjeAc(eng::Ref<eng::SceneObject> obje) {
    obje->SetActive(true);
}

void UzantiMetotlar::ObjeKapa(eng::Ref<eng::SceneObject> obje) {
    obje->SetActive(false);
}

void UzantiMetotlar::ObjeDegis(eng::Ref<eng::SceneObject> obje) {
    obje->SetActive(!obje->activeSelf());
}

void UzantiMetotlar::MetotKontrol(eng::Key key, const std::function<void()>& metot) {
    // The second test matters because calling an empty std::function throws
    // std::bad_function_call.
    if (eng::Input::KeyDown(key) && metot) metot();
}

eng::Ref<eng::SceneObject> UzantiMetotlar::ObjeUret(const eng::Prefab& obje, eng::Vec3 konum,
                                                    float aci, eng::Ref<eng::Transform> parent) {
    return eng::Instantiate(obje, konum, eng::math::Euler(0.0f, aci, 0.0f), parent);
}

eng::Ref<eng::SceneObject> UzantiMetotlar::ObjeUret(const eng::Prefab& obje, eng::Vec3 konum) {
    return eng::Instantiate(obje, konum, eng::kIdentity);
}

eng::Ref<eng::SceneObject> UzantiMetotlar::ObjeUret(const eng::Prefab& obje, eng::Vec3 konum,
                                                    float aci, eng::Ref<eng::Transform> parent,
                                                    const std::string& isim) {
    eng::Ref<eng::SceneObject> kopya = ObjeUret(obje, konum, aci, parent);
    kopya->SetName(isim);
    return kopya;
}

namespace {

// Two keys with flat tangents: eases out of the start and into the end.
eng::AnimationCurve IkiAnahtar(float sure, float baslangic, float hedef) {
    return eng::AnimationCurve(
        {eng::Keyframe(0.0f, baslangic, 0.0f, 0.0f), eng::Keyframe(sure, hedef, 0.0f, 0.0f)});
}

// The authored clip to rewrite, made the component's default; null (logged) when it is missing.
std::shared_ptr<eng::AnimationClip> YazilacakKlip(eng::Animation& anim,
                                                  const std::string& klipAdi) {
    std::shared_ptr<eng::AnimationClip> klip = anim.GetClip(klipAdi);
    if (!klip) {
        eng::Log::Warning("UzantiMetotlar: no clip \"" + klipAdi + "\" on " + anim.name());
        return nullptr;
    }
    anim.SetClip(klip);
    // Clearing drops the authored curves, so only the properties the caller sets next will move.
    // The clip is edited in place through a shared pointer, so whoever holds the same clip object
    // gets the new curves too.
    klip->ClearCurves();
    return klip;
}

}  // namespace

void UzantiMetotlar::AnimasyonuKesinBaslat(eng::Ref<eng::Animation> animation,
                                           const std::string& clip) {
    if (animation->IsPlaying()) animation->Stop();
    animation->Play(clip);
}

void UzantiMetotlar::AnimasyonEkleveBaslat(eng::Ref<eng::SceneObject> obje,
                                           const std::shared_ptr<eng::AnimationClip>& klip) {
    // Tested before the component is added, so a null clip leaves the object as it was.
    if (!klip) {
        eng::Log::Warning("UzantiMetotlar: no clip to add to " + obje->name());
        return;
    }
    obje->AddComponent<eng::Animation>();
    // As the engine finds it: an object that already had an animation plays on that one.
    eng::Ref<eng::Animation> anim = obje->GetComponent<eng::Animation>();
    anim->AddClip(klip, klip->name());
    anim->Play(klip->name());
}

void UzantiMetotlar::DegiskenAnimasyon(eng::Ref<eng::Animation> anim, const std::string& klipAdi,
                                       float sure, eng::Vec3 baslangicKonum, eng::Vec3 hedefKonum) {
    std::shared_ptr<eng::AnimationClip> klip = YazilacakKlip(*anim, klipAdi);
    if (!klip) return;
    // The three curves share the same key times and flat tangents, so the object follows a
    // straight line between the two points.
    klip->SetCurve("", "localPosition.x", IkiAnahtar(sure, baslangicKonum.x, hedefKonum.x));
    klip->SetCurve("", "localPosition.y", IkiAnahtar(sure, baslangicKonum.y, hedefKonum.y));
    klip->SetCurve("", "localPosition.z", IkiAnahtar(sure, baslangicKonum.z, hedefKonum.z));
    anim->Play(klipAdi);
}

void UzantiMetotlar::BarLoadAnim(eng::Ref<eng::Animation> anim, const std::string& klipAdi,
                                 float sure, float artisMiktari) {
    // The current scale is the start, so a later call continues from where the bar stands: at 0.3
    // with a growth of 0.2 it ends at 0.5, and a second finished run ends at 0.7.
    const float s = anim->transform()->localScale().x;
    std::shared_ptr<eng::AnimationClip> klip = YazilacakKlip(*anim, klipAdi);
    if (!klip) return;
    // The curve has to be bound to the kind of transform the object really has.
    const eng::BindingTarget hedef = anim->GetComponent<eng::RectTransform>()
                                         ? eng::BindingTarget::RectTransform
                                         : eng::BindingTarget::Transform;
    klip->SetCurve("", hedef, "localScale.x", IkiAnahtar(sure, s, s + artisMiktari));
    anim->Play(klipAdi);
}

}  // namespace game
