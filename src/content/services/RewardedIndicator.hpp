#pragma once

#include <memory>

#include "platform/scene/Ref.hpp"

namespace eng {
class SceneObject;
class Sprite;
}  // namespace eng

namespace game {
class InternetKontrol;
}

namespace content {

// Puts the rewarded-advert indicator on a button (an object with a Button whose picture is its
// own Image or its target graphic): the button keeps its picture while an advert is ready and
// shows a greyed copy of it, not interactable, while none is.
eng::Ref<game::InternetKontrol> AddRewardedIndicator(eng::Ref<eng::SceneObject> button);

// The same picture in grey, a little darker, alpha kept.
std::shared_ptr<eng::Sprite> GreyedCopy(const eng::Sprite& sprite);

}  // namespace content
