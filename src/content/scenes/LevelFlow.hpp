#pragma once

#include "platform/scene/Component.hpp"

namespace eng {
class Text;
}
namespace game {
class CamJumpKontrol;
class UIKontrol;
}  // namespace game

namespace content {

// The level's round trip as the bot and the headless runs see it: waiting, playing, won, lost.
// A tap starts the level, goes on after a win and plays the level again after a loss; with the
// screens in the scene the tap goes to their buttons (start, continue, retry) instead.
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
    // The same tap on the screens' buttons: the window, start, continue or retry.
    void EkranaDokun(game::UIKontrol& ui);

    Durum durum_ = Durum::Bekliyor;
    float bekleme_ = 0.0f;
};

}  // namespace content
