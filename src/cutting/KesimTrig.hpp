#pragma once

#include <array>
#include <memory>

#include "platform/math/Plane.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Collider;
class Material;
class Transform;
}  // namespace eng

namespace game {

class KilicKontrol;

// On the hand-held sword's blade trigger. While the finger is down and the camera is not
// flying to a new place, whatever stays in the blade is dealt with by its tag, in the order
// armour, body part, panel, barrel, always cut by the blade's own plane.
class KesimTrig : public eng::Component {
public:
    static constexpr float kKupAraligi = 0.1f;  // real seconds between box slices
    static constexpr float kKupItme = 1500.0f;  // along the main camera's forward axis
    static constexpr float kKupKutlesi = 0.5f;
    static constexpr float kKupOmru = 5.0f;

    static std::array<std::shared_ptr<eng::Material>, 2> kupMaterials;

    eng::Ref<KilicKontrol> kilicKontrol;
    std::shared_ptr<eng::Material> kupDisMaterial;
    std::shared_ptr<eng::Material> kupIcMaterial;
    eng::Prefab npcKesmeEfektSablon;
    float zamanlayici = 0.0f;
    bool kesilebilir = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerStay(eng::Ref<eng::Collider> other) override;

    void Kes(eng::Ref<eng::Transform> carpisan);
    void KupKes(eng::Ref<eng::Transform> kesilecek);

    // The blade whose axes give the plane: the first child of the marker's parent.
    eng::Ref<eng::Transform> Bicak() const;
    // Through P + F, P - F and P - U of the blade; false without a blade.
    bool BicakNoktalari(eng::Vec3& a, eng::Vec3& b, eng::Vec3& c) const;
};

}  // namespace game
