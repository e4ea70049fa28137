/*
 * Turns pointer input into sword movement in two stages. Update gathers the drag into `position`,
 * limits it and derives `hedefPos` from it; FixedUpdate then moves the object a share of the way
 * there. Input therefore shifts the target and does not place the sword itself.
 */
#include "sword/KilicKontrol.hpp"

#include <cmath>

#include "camera/KameraHareket.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

void KilicKontrol::Start() {
    if (eng::SceneObject* k = kilic.get()) {
        position = hedefPos = k->transform()->localPosition();
    }
}

void KilicKontrol::Bas() {
    const eng::Vec2 m = eng::Input::PointerPosition();
    // All points restart at the press, so a new drag does not measure from where the last one
    // ended.
    ilkNokta = ikinciNokta = bak1 = bak2 = m;
}

void KilicKontrol::Update() {
    if (eng::Input::PointerDown()) {
        Bas();
        if (KameraHareket* kh = kameraHareket.get()) kh->OyunuYavaslat();
    }
    if (eng::Input::PointerHeld()) Surukle();
    if (eng::Input::PointerUp()) {
        if (KameraHareket* kh = kameraHareket.get()) kh->OyunNormalHiz();
    }
    ToparlamaVeAtama();
}

void KilicKontrol::Surukle() {
    const eng::Vec2 m = eng::Input::PointerPosition();
    ikinciNokta = m;

    bak1 = m;
    const eng::Vec2 delta = bak1 - bak2;
    // `bak2` advances only past the threshold, so slow drags add up: steps of 5 pixels turn the
    // marker on the fifth, at 25.
    if (glm::length(delta) > kIsaretEsigi) {
        const eng::Vec2 n = glm::normalize(delta);
        if (eng::SceneObject* isaret = kesimYonu.get()) {
            eng::Transform& t = *isaret->transform();
            t.SetLocalPosition(eng::Vec3(-n.x, t.localPosition().y, n.y));
        }
        bak2 = bak1;
    }

    // Pixel deltas count in reference pixels, so a taller screen needs a longer swipe.
    const float oran = UIKontrol::ekranOrani;
    position.x -= ((ilkNokta.x - m.x) / oran) * hassasiyet / 100.0f;
    position.y -= ((ilkNokta.y - m.y) / oran) * hassasiyet / 100.0f;
    ilkNokta = m;
}

void KilicKontrol::ToparlamaVeAtama() {
    eng::SceneObject* m = merkez.get();
    eng::SceneObject* k = kilic.get();
    if (!m || !k) return;
    const eng::Vec3 c = m->transform()->localPosition();
    eng::Vec3 o(position.x - c.x, position.y - c.y, 0.0f);
    // With `cap` 1 an offset of (3, 4) becomes (0.6, 0.8). Storing it back in `position` keeps
    // overshoot from piling up, so dragging back answers at once.
    if (glm::length(o) > cap) o = glm::normalize(o) * cap;
    position = c + o;

    const float dy = position.y - c.y;
    const float carpan = dy > 0.0f ? yukariCarpan : asagiCarpan;
    const float ileri = 1.0f - 0.5f * std::abs(k->transform()->localPosition().x - c.x);
    // The height offset counts again times its factor, so the target may leave the disc: 0.8 up
    // with factor 1 aims 1.6 above the centre.
    hedefPos = eng::Vec3(position.x, position.y + dy * carpan, position.z + ileri);
}

void KilicKontrol::FixedUpdate() {
    eng::SceneObject* k = kilic.get();
    if (!k) return;
    eng::Transform& t = *k->transform();
    // Real time: the sword answers the finger just as fast in slow motion.
    const float oran = eng::math::Clamp01(eng::Time::unscaledDeltaTime() * hareketHiz);
    t.SetLocalPosition(eng::math::Lerp(t.localPosition(), hedefPos, oran));
}

}  // namespace game
