#pragma once

#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class Text;
}

namespace game {

class Urun;

// The screen controller of the level scene.
class UIKontrol : public eng::Component {
public:
    static eng::Ref<UIKontrol> ui;
    static bool basladi;      // the player may play
    static bool ilkOturum;    // first run of this installation
    static float ekranOrani;  // interface scale: screen height / reference height

    bool eventYollandi = false;  // the level's end has been handled once
    bool yenidenDogdu = false;   // the continue has been used in this level

    // Epic products in shop order (the shop's set-up gives the first six their advert targets)
    // and the six reward-bar products in the order they are earned.
    std::vector<eng::Ref<Urun>> epicUrunList;
    std::vector<eng::Ref<Urun>> barUrunList;

    void Awake() override;

    // Win and lose ends of the level; each runs once per level.
    void WinDuzeni();
    void LoseDuzeni();

    eng::Ref<eng::SceneObject> paraObje;        // coin display
    eng::Ref<eng::SceneObject> moneyChestText;  // chest bonus text, animated by the finish
    eng::Ref<eng::Text> paraText;
    eng::Ref<eng::SceneObject> finger;  // the swipe hint of the tutorial

    // Adds the amount to "Para" at once and counts the display up in steps of 10 over 2 s.
    eng::Sequence SandikParaYazdirAnim(int paraArtisMiktari);

    // Stores the level counter as "Level" and reloads the level scene.
    void YenidenBasla();

    // YenidenBasla through the instance when there is one, else the same steps directly: a
    // restart asked for before the controller exists must still happen.
    static void YenidenBaslat();
};

}  // namespace game
