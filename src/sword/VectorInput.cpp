/*
 * Casts a ray from the main camera through the pointer on press and on release and keeps the two
 * hit points. A release that hits something restarts the KilicHareketi sequence, which reads those
 * points afresh each frame. Update also puts the katana back on its standard place every frame,
 * with or without a camera.
 */
#include "sword/VectorInput.hpp"

#include "core/UzantiMetotlar.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Ray.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void VectorInput::Update() {
    eng::SceneObject* k = katana.get();
    eng::SceneObject* standart = katanaStandartPos.get();
    eng::Ref<eng::Camera> kamera = eng::Camera::main();
    if (kamera) {
        const eng::Ray R = kamera->ScreenPointToRay(eng::Input::PointerPosition());
        eng::RaycastHit hit;
        if (eng::Input::PointerDown() && eng::Physics::Raycast(R, eng::Physics::kInfinity, hit)) {
            baslangicPos = hit.point;
            UzantiMetotlar::print(baslangicPos);
        }
        if (eng::Input::PointerUp() && eng::Physics::Raycast(R, eng::Physics::kInfinity, hit)) {
            bitisPos = hit.point;
            UzantiMetotlar::print(bitisPos);
            // One running nudge does what any number of copies would: keep just the newest.
            if (hareketi) StopSequence(hareketi);
            hareketi = StartSequence(KilicHareketi());
        }
    }
    if (k && standart) k->transform()->SetPosition(standart->transform()->position());

    // Computed every frame from the stored points, so between a press and its release it pairs the
    // new start with the previous end. It is printed only when it changes.
    const eng::Vec2 yeni(bitisPos.x - baslangicPos.x, bitisPos.y - baslangicPos.y);
    if (yeni != hareketDogrultu) UzantiMetotlar::print(yeni);
    hareketDogrultu = yeni;
}

eng::Sequence VectorInput::KilicHareketi() {
    for (;;) {
        eng::SceneObject* k = katana.get();
        eng::SceneObject* standart = katanaStandartPos.get();
        if (k && standart) {
            eng::Transform& t = *k->transform();
            const eng::Vec3 yer = standart->transform()->position();
            if (eng::math::Equal(t.position(), yer)) {
                // Moves a tenth of the way: from x 0 towards a press at x 10 this gives x 1.
                t.SetPosition(eng::math::Lerp(t.position(), baslangicPos, kAdim));
            }
            if (eng::math::Equal(t.position(), baslangicPos)) {
                t.SetPosition(eng::math::Lerp(t.position(), bitisPos, kAdim));
            }
            if (eng::math::Equal(t.position(), bitisPos)) {
                t.SetPosition(eng::math::Lerp(t.position(), yer, kAdim));
            }
        }
        // Stays outside the null check: with an object missing, the endless loop must still yield
        // each frame or it would hang the game.
        co_await eng::NextFrame{};
    }
}

}  // namespace game
