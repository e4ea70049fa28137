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
    // The camera has arrived at the current target stop since it was set. The stage camera and
    // the dash may then carry it beyond the arrival distance (towards an enemy off to the side)
    // while it still fights at that stop.
    bool Durakta() const { return ziplandi || (varilanDurak_ && varilanDurak_ == ikincilPos); }

private:
    eng::Ref<eng::Transform> varilanDurak_;  // the last stop arrived at
};

}  // namespace game
