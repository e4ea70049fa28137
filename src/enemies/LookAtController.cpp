#include "enemies/LookAtController.hpp"

#include <cmath>
#include <limits>

#include "platform/physics/Body.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void LookAtController::Awake() {
    rigidbodyy = GetComponent<eng::Body>();
}

void LookAtController::BakisGuncelle() {
    const eng::Transform& t = *transform();
    const eng::Vec3 P = t.position();
    const eng::Vec3 F = t.forward();
    const eng::Vec3 T = target->transform()->position();

    p = eng::Plane(P, P + F, P + eng::kUp);
    // Aim two units behind the target along world z, at the enemy's own height.
    const eng::Vec3 geri{0.0f, 0.0f, -1.0f};
    const eng::Vec3 Q{T.x + 2.0f * geri.x, P.y, T.z + 2.0f * geri.z};
    sag = p.GetSide(Q) == p.GetSide(P + t.right());

    // No direction (the aim point on the enemy) or a dot product rounded past 1 straight
    // ahead gives NaN: the last spin is kept.
    const eng::Vec3 yon = Q - P;
    const float uzunluk = glm::length(yon);
    const float kosinus =
        uzunluk > 0.0f ? glm::dot(yon / uzunluk, F) : std::numeric_limits<float>::quiet_NaN();
    aci = std::acos(kosinus) * 57.29578f / 10.0f;
    if (!sag) aci = -aci;
    if (!std::isnan(aci)) rigidbodyy->SetAngularVelocity(eng::Vec3(-1.0f, aci / 10.0f * hiz, 0.0f));
}

}  // namespace game
