#pragma once

#include "platform/scene/Component.hpp"

namespace eng {
class Text;
}
namespace game {
class CamJumpKontrol;
}

namespace content {

// The level's round trip until the screens take it over: a tap starts the level, a tap after
// the win goes on to the next level, a tap after a loss plays the level again.
class LevelFlow : public eng::Component {
public:
    enum class Durum { Bekliyor, Oynaniyor, Kazandi, Kaybetti };

    eng::Ref<game::CamJumpKontrol> kontrol;
    eng::Ref<eng::Text> prompt;
    float tapAfter = 0.6f;  // real seconds before a tap counts after a change

    void Update() override;

    Durum durum() const { return durum_; }
    // What a tap does now (the bot calls it as a player's tap would).
    void Dokun();

private:
    Durum durum_ = Durum::Bekliyor;
    float bekleme_ = 0.0f;
    bool ayriliyor_ = false;  // the level end has gone through the interstitial rule
};

}  // namespace content
