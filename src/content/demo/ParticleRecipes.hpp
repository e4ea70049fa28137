#pragma once

#include "platform/render/ParticleEffect.hpp"

namespace content {

// Settings for the effects the game shows. Each sets every field it relies on, so an effect
// can be turned from one recipe into another; none starts playing by itself.
class ParticleRecipes {
public:
    static void Confetti(eng::ParticleEffect& effect);      // one colourful burst, fluttering down
    static void BloodSpray(eng::ParticleEffect& effect);    // a short red jet along `direction`
    static void Explosion(eng::ParticleEffect& effect);     // a bright flash of soft puffs
    static void CoinFountain(eng::ParticleEffect& effect);  // gold dots thrown up for a moment
    static void IceVapour(eng::ParticleEffect& effect);     // pale mist rising without end
};

}  // namespace content
