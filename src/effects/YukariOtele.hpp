#pragma once

#include "platform/physics/Body.hpp"
#include "platform/scene/Component.hpp"

namespace game {

// A short upward kick of its object's body; removes itself after 0.05 s.
class YukariOtele : public eng::Component {
public:
    static constexpr float kOmur = 0.05f;
    static constexpr float kYavaslama = 40.0f;  // per second

    float kuvvet = 10.0f;  // current upward speed
    eng::Ref<eng::Body> rb;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
