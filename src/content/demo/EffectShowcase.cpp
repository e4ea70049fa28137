/*
 * Steps one ParticleEffect through a fixed table, in table order and back to the first entry after
 * the last. Start plays the first recipe at once, and Update counts down to the next.
 */
#include "content/demo/EffectShowcase.hpp"

#include <utility>

#include "content/demo/ParticleRecipes.hpp"
#include "platform/time/Time.hpp"

namespace content {
namespace {

using Recipe = void (*)(eng::ParticleEffect&);
const std::pair<const char*, Recipe> kRecipes[] = {
    {"confetti", &ParticleRecipes::Confetti},    {"blood spray", &ParticleRecipes::BloodSpray},
    {"explosion", &ParticleRecipes::Explosion},  {"coin fountain", &ParticleRecipes::CoinFountain},
    {"ice vapour", &ParticleRecipes::IceVapour},
};

}  // namespace

void EffectShowcase::Start() {
    PlayNext();
}

void EffectShowcase::Update() {
    wait_ -= eng::Time::deltaTime();
    if (wait_ <= 0.0f) PlayNext();
}

void EffectShowcase::PlayNext() {
    // Reset before the lookup, so a missing effect is looked for once per interval rather than
    // every frame.
    wait_ = interval;
    eng::Ref<eng::ParticleEffect> effect = GetComponent<eng::ParticleEffect>();
    if (!effect) return;
    const auto& [name, recipe] = kRecipes[next_];
    next_ = (next_ + 1) % std::size(kRecipes);
    effect->Stop();
    recipe(*effect);
    effect->Play();
    current_ = name;
}

}  // namespace content
