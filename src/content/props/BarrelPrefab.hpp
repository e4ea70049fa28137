#pragma once

#include "platform/scene/Prefab.hpp"

namespace content {

// A red fuel drum with steel bands and a hazard mark, a static box collider and a VarilBomba
// whose explosion shows ExplosionEffectPrefab. Its root stands on its base: instantiate it at
// the roof point it should stand on. The gang it belongs to sets its tag.
eng::Prefab BarrelPrefab();

// A fireball, smoke rising after it, embers and a flash: three seconds of blast.
eng::Prefab ExplosionEffectPrefab();

inline constexpr float kBarrelHeight = 0.95f;

}  // namespace content
