#pragma once

#include <memory>

#include "platform/scene/SceneObject.hpp"

namespace eng {
class AnimationClip;
}

namespace content {

// The floating praise or miss word: a text with a pop-in animation, high on the screen.
eng::Ref<eng::SceneObject> BonusWordObject();

// A short squash and stretch for cut pieces.
std::shared_ptr<eng::AnimationClip> JellyClip(const char* name);

}  // namespace content
