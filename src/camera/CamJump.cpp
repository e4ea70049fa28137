/*
 * Carries the camera towards ikincilPos each fixed step, with ilkPos deciding between arc and
 * straight approach. Arrival is measured even while kameraHareketEdiyor is set, but then another
 * component moves the camera and this one leaves it alone.
 */
#include "camera/CamJump.hpp"

#include "platform/math/MathUtil.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Time.hpp"

namespace game {

eng::Ref<CamJump> CamJump::ct;

void CamJump::Awake() {
    ct = this;
}

void CamJump::Start() {
    ziplandi = false;
}

void CamJump::Zaman() {
    // The caller raises the flag first; without it the arc's clock keeps running from the old
    // start.
    if (!zamaniSifirla) return;
    startTime = eng::Time::time();
    zamaniSifirla = false;
}

void CamJump::FixedUpdate() {
    eng::Transform* hedef = ikincilPos.get();
    if (hedef == nullptr) return;
    const float dt = eng::Time::deltaTime();
    eng::Transform& kamera = *transform();
    if (!ziplandi && !kameraHareketEdiyor) {
        // Settle on looking ahead and a little down.
        const eng::Quat ileri = eng::math::LookRotation(eng::kForward - eng::kUp * 0.25f, eng::kUp);
        kamera.SetRotation(eng::math::Lerp(kamera.rotation(), ileri, dt * 1.5f));
    }
    ziplandi = glm::length(kamera.position() - hedef->position()) < kVarisMesafesi;
    if (ziplandi) varilanDurak_ = ikincilPos;
    if (kameraHareketEdiyor) return;
    eng::Transform* kalkis = ilkPos.get();
    if (kalkis != nullptr && kalkis->object().CompareTag("Ziplangac")) {
        eng::Vec3 merkez = (kalkis->position() + hedef->position()) * 0.5f;
        // Lowering the centre keeps the two arms from being exactly opposite, which would leave
        // the arc no plane. For stops 10 units apart at height 0, the arc peaks about 4.5 units
        // up.
        merkez.y -= 0.5f;
        const eng::Vec3 a = kalkis->position() - merkez;
        const eng::Vec3 b = hedef->position() - merkez;
        const float t = eng::math::Clamp01((eng::Time::time() - startTime) / hareketSuresi);
        position = merkez + eng::math::Slerp(a, b, t);
        kamera.SetPosition(eng::math::Lerp(kamera.position(), position, dt * 10.0f));
    } else {
        // At a 0.02 s step this closes a tenth of the gap, so the approach slows near the stop.
        kamera.SetPosition(eng::math::Lerp(kamera.position(), hedef->position(), dt * 5.0f));
    }
}

}  // namespace game
