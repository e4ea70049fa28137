#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

// A static roof box tagged "Bina" whose top face is at `topCenter`.
eng::Ref<eng::SceneObject> BuildTestRoof(eng::Vec3 topCenter, eng::Vec3 size);

// A roof, a main camera and three enemies in front of it, in the current scene. Keys: 1/2/3
// select an enemy, W wakes it, H cuts its head, T its torso, L its next limb.
void BuildRagdollTestScene();

}  // namespace content
