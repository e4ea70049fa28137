/*
 * Shows one weapon on the main shelf `silahlar` and mirrors the choice on the extra shelves in
 * `ekRaflar_`. Weapons are matched by object name, taken from SilahAdi. SilahDegis updates
 * `seciliSilah` and `seciliSilahObje` first, then the shelves, then the power effects, since the
 * later steps read what the earlier ones set.
 */
#include "ui/SilahSistem.hpp"

#include "cutting/Kesilme.hpp"
#include "cutting/MeshKontrol.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/MeshOutline.hpp"

namespace game {

// Searches from the last child, so of two with the same name the later one is found. Gives an
// empty reference when there is no shelf or no match.
eng::Ref<eng::SceneObject> SilahSistem::RaftaBul(eng::Ref<eng::Transform> raf, TumSilahlar silah) {
    if (!raf) return {};
    const std::string ad = SilahAdi(silah);
    for (int i = raf->childCount() - 1; i >= 0; --i) {
        auto cocuk = raf->GetChild(i)->gameObject();
        if (cocuk->name() == ad) return cocuk;
    }
    return {};
}

eng::Ref<eng::SceneObject> SilahSistem::SilahDondur(TumSilahlar donecekSilah) const {
    return RaftaBul(silahlar, donecekSilah);
}

void SilahSistem::Goster(eng::Ref<eng::SceneObject> obje, bool goster) {
    if (!obje) return;
    if (auto outline = obje->GetComponent<eng::MeshOutline>()) outline->SetEnabled(goster);
    obje->SetActive(goster);
}

void SilahSistem::SilahDegis(TumSilahlar atanacakSilah) {
    if (atanacakSilah == seciliSilah) return;
    // Looked up before the old weapon is hidden, so a failed search leaves the current one on
    // show.
    auto yeni = SilahDondur(atanacakSilah);
    if (!yeni) {
        eng::Log::Warning("SilahSistem: no weapon object named " + SilahAdi(atanacakSilah) +
                          ", the shown weapon stays");
        return;
    }
    Goster(SilahDondur(seciliSilah), false);
    Goster(yeni, true);
    seciliSilah = atanacakSilah;
    seciliSilahObje = yeni;
    for (auto& raf : ekRaflar_)
        RafiEsitle(raf);
    // Effects are children of the weapon object, so a power already active has to be switched on
    // again for the new weapon.
    AktifGucleriAc();
}

void SilahSistem::AktifGucleriAc() {
    if (Kesilme::tekAtma) SilahTekAtmaEfektiniAc();
    auto msk = MeshKontrol::msk.get();
    if (msk && msk->cokluKesim) SilahCokluKesimEfektiniAc();
}

// Tolerates a missing weapon or child, so an extra shelf need not hold each weapon or its effects.
void SilahSistem::EfektAc(eng::Ref<eng::SceneObject> obje, int cocukNo) {
    if (!obje) return;
    if (auto efekt = obje->transform()->GetChild(cocukNo)) efekt->gameObject()->SetActive(true);
}

// Child 0 of a weapon is the effect for `tekAtma`, child 1 the one for `cokluKesim`; reordering
// the children would swap them. `seciliSilahObje` must be set before the call.
void SilahSistem::SilahTekAtmaEfektiniAc() {
    seciliSilahObje->transform()->GetChild(0)->gameObject()->SetActive(true);
    for (auto& raf : ekRaflar_)
        EfektAc(RaftaBul(raf, seciliSilah), 0);
}

void SilahSistem::SilahCokluKesimEfektiniAc() {
    seciliSilahObje->transform()->GetChild(1)->gameObject()->SetActive(true);
    for (auto& raf : ekRaflar_)
        EfektAc(RaftaBul(raf, seciliSilah), 1);
}

void SilahSistem::SilahlariBosalt() {
    if (!silahlar || !secilmeyenSilahlarParent) return;
    const std::string ad = SilahAdi(seciliSilah);
    // Counts down because SetParent takes the child off this shelf, and going up would skip the
    // one that moves into its place. SilahDegis cannot find the moved weapons here afterwards.
    for (int i = silahlar->childCount() - 1; i >= 0; --i) {
        auto cocuk = silahlar->GetChild(i);
        if (cocuk->gameObject()->name() != ad) cocuk->SetParent(secilmeyenSilahlarParent);
    }
}

void SilahSistem::RafEkle(eng::Ref<eng::Transform> raf) {
    if (!raf) return;
    ekRaflar_.push_back(raf);
    // Brings the new shelf in line at once instead of at the next weapon change; effects already
    // running are not switched on here.
    RafiEsitle(raf);
}

void SilahSistem::RafiEsitle(eng::Ref<eng::Transform> raf) const {
    if (!raf) return;
    const std::string ad = SilahAdi(seciliSilah);
    for (int i = 0; i < raf->childCount(); ++i) {
        auto cocuk = raf->GetChild(i)->gameObject();
        const bool goster = cocuk->name() == ad;
        // Children already in the right state are left alone, their outline included.
        if (cocuk->activeSelf() != goster) Goster(cocuk, goster);
    }
}

}  // namespace game
