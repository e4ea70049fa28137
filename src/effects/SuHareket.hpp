#pragma once

#include <memory>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {
class Material;
}

namespace game {

// A water surface: the material's texture offset sways on two sines of the game clock.
class SuHareket : public eng::Component {
public:
    std::shared_ptr<eng::Material> su;
    eng::Vec4 degerler{1.0f, 1.0f, 1.0f, 1.0f};  // rates (x, z) and divisors (y, w)

    void Start() override;
    void Update() override;
};

}  // namespace game
