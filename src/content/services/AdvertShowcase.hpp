#pragma once

#include "platform/scene/Component.hpp"

namespace content {

// The advert scene's helper: R asks for a rewarded advert (the rare section's 200 coins), I for
// the level-end interstitial; with atStart set, the first advert of that kind that loads is
// shown at once, so a screenshot run catches it on screen.
class AdvertShowcase : public eng::Component {
public:
    enum class AtStart { Nothing, Rewarded, Interstitial };
    AtStart atStart = AtStart::Nothing;

    void Update() override;

private:
    void AskRewarded();
    bool shown_ = false;
};

// The playable roof with the advert controllers and the showcase keys.
void BuildAdvertScene(AdvertShowcase::AtStart atStart);

}  // namespace content
