#pragma once

#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "ui/TumSilahlar.hpp"

namespace game {

// The weapon display: shows the weapon in use on the thrown katana and switches the power-up
// effects on the shown weapon. The children of `silahlar` are the weapon objects, each named
// exactly like its TumSilahlar value, each with an outline component (on while shown), a first
// child holding the single-throw effect and a second holding the multi-cut effect.
//
// Other holders of the weapon (the hand-held sword) add their own rack of weapon objects with
// RafEkle; every switch shows the same weapon on each rack.
class SilahSistem : public eng::Component {
public:
    TumSilahlar seciliSilah = TumSilahlar::Katana;
    eng::Ref<eng::Transform> silahlar;
    eng::Ref<eng::Transform> secilmeyenSilahlarParent;
    eng::Ref<eng::SceneObject> seciliSilahObje;

    void SilahDegis(TumSilahlar atanacakSilah);
    // The last child of `silahlar` named like the weapon, or none.
    eng::Ref<eng::SceneObject> SilahDondur(TumSilahlar donecekSilah) const;
    void SilahTekAtmaEfektiniAc();
    void SilahCokluKesimEfektiniAc();
    void SilahlariBosalt();

    // A further rack (a transform whose children are weapon objects named like the weapons):
    // from now on it shows the weapon this display shows, with the same effects.
    void RafEkle(eng::Ref<eng::Transform> raf);
    const std::vector<eng::Ref<eng::Transform>>& ekRaflar() const { return ekRaflar_; }

private:
    static eng::Ref<eng::SceneObject> RaftaBul(eng::Ref<eng::Transform> raf, TumSilahlar silah);
    static void Goster(eng::Ref<eng::SceneObject> obje, bool goster);
    static void EfektAc(eng::Ref<eng::SceneObject> obje, int cocukNo);
    void RafiEsitle(eng::Ref<eng::Transform> raf) const;
    void AktifGucleriAc();

    std::vector<eng::Ref<eng::Transform>> ekRaflar_;
};

}  // namespace game
