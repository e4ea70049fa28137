#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Component.hpp"

namespace content {

// Plays each particle recipe in turn on the effect of its object, one every `interval` seconds.
class EffectShowcase final : public eng::Component {
public:
    float interval = 2.5f;

    const std::string& current() const { return current_; }
    void Start() override;
    void Update() override;

private:
    void PlayNext();

    std::size_t next_ = 0;
    float wait_ = 0.0f;
    std::string current_;
};

}  // namespace content
