#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

class BakmaKodu;
class CamJump;

// The camera stops of a level, in travel order. The level builder fills it; the stage
// controller holds this very list.
using DurakListesi = std::vector<eng::Ref<eng::Transform>>;

// The stage controller: keeps the index of the stop the camera stands at, hands the next pair
// of stops to the travel component each time a stage is cleared, sets a gang moving when the
// camera arrives at its stop, and passes straight through stops without a gang.
class CamJumpKontrol : public eng::Component {
public:
    eng::Ref<eng::SceneObject> bolum;  // the level builder's object
    std::shared_ptr<DurakListesi> camPosList = std::make_shared<DurakListesi>();
    eng::Ref<BakmaKodu> BakmaKod;
    eng::Ref<CamJump> CamJum;
    int sira = 0;
    bool sonPosaGecildi = false;
    float yukseklik = 2.4f;
    bool cagir = true;

    // The furthest stop the camera has arrived at in this run.
    int ulasilanDurak = 0;

    void Start() override;
    void FixedUpdate() override;

    void CamYeniPosGecDirekt();
    void DusmanlarBitti();
    void SonPosaGecildiVoid(bool durum);
    void YukseklikAyarla(eng::Ref<eng::Transform> pos);

    int durakSayisi() const { return camPosList ? static_cast<int>(camPosList->size()) : 0; }

private:
    eng::Ref<eng::Transform> Durak(int i) const;
};

}  // namespace game
