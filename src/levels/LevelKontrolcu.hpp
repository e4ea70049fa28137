#pragma once

#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// A fully random level: two to four buildings scattered between the start and end markers (the
// generator's first two children, each with its camera stop as first child), one to three
// enemies in each and more until the game controller's minimum is reached, sometimes a wall.
class LevelKontrolcu : public eng::Component {
public:
    std::vector<eng::Ref<eng::SceneObject>> camPosList;
    // Each template's first child is its camera stop, its second where enemies stand.
    std::vector<eng::Prefab> binaSablonList;
    int dusmanAdet = 0;  // non-zero at creation turns the generator off
    eng::Prefab dusmanSablon;
    eng::Prefab duvarSablon;
    std::vector<eng::Ref<eng::SceneObject>> binalar;
    int dusmanAltSinir = 0;

    void Awake() override;

    void BolumUret();

private:
    // False when the building has no stop or enemy place.
    bool DusmanYerlestir(eng::Ref<eng::SceneObject> bina);
};

}  // namespace game
