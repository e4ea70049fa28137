/*
 * Counts down in game time and spawns a ball that is destroyed after its lifetime. Without a valid
 * prefab the countdown still runs, so a ball drops as soon as one is set.
 */
#include "content/effects/BallDrop.hpp"

#include "platform/math/Random.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/Time.hpp"

namespace content {

void BallDrop::Update() {
    wait_ -= eng::Time::deltaTime();
    if (wait_ > 0.0f || !ball.valid()) return;
    wait_ = every;
    eng::Random& r = eng::Random::Shared();
    // The area is flat, so halfSize.y spreads along z.
    const eng::Vec3 at = center + eng::Vec3(r.Range(-halfSize.x, halfSize.x), height,
                                            r.Range(-halfSize.y, halfSize.y));
    eng::Destroy(eng::Instantiate(ball, at, eng::kIdentity), lifetime);
}

}  // namespace content
