#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

// Moves its object from way point to way point, each leg on an arc that dips one unit below
// the straight line. The Q key or YeniHareket starts a leg.
class Slerper : public eng::Component {
public:
    static constexpr float kVarisMesafesi = 1.0f;

    std::vector<eng::Ref<eng::Transform>> endPos;
    float journeyTime = 1.0f;
    float speed = 1.0f;
    bool Hareket = false;
    int i = 1;
    float startTime = 0.0f;
    eng::Vec3 centerPoint{0.0f};
    eng::Vec3 startRelCenter{0.0f};
    eng::Vec3 endRelCenter{0.0f};

    void Update() override;

    void YeniHareket();
    // The share of the current leg done by now (the speed factor enters squared).
    float Oran() const;

private:
    void Adim();
};

}  // namespace game
