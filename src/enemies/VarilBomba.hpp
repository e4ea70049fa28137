#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"

namespace game {

// A gang's explosive barrel: one blast pushes every body around it and kills the enemies in
// its radius.
class VarilBomba : public eng::Component {
public:
    static constexpr float kEfektOmru = 3.0f;

    float etkiCapi = 5.0f;
    float etkiGucu = 1000.0f;
    eng::Prefab patlamaEfekti;
    bool patladi = false;

    void Patlat();

private:
    void PatlamaEtkisi();
};

}  // namespace game
