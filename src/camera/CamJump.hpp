#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

// Moves the camera from the stop it leaves to the target stop: along an arc from a jump pad,
// otherwise by a smooth approach. Arrived means closer than 3 units to the target stop.
class CamJump : public eng::Component {
public:
    static constexpr float kVarisMesafesi = 3.0f;

    static eng::Ref<CamJump> ct;

    eng::Ref<eng::Transform> ilkPos;
    eng::Ref<eng::Transform> ikincilPos;
    bool ziplandi = false;
    float hareketSuresi = 1.0f;
    float startTime = 0.0f;
    bool kameraHareketEdiyor = false;
    bool zamaniSifirla = false;
    eng::Vec3 position{0.0f};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void Zaman();
};

}  // namespace game
