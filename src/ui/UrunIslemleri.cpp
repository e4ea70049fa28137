/*
 * Carries a shop product through buying, use and release, keeping its flag, its stored value and
 * its look in step. SatinAl, Kullan and KullanimdanCikar change the state and then call
 * SahiplikDurumu or KullanimDurumu, which only redraw, so Urun::Awake can use those two to restore
 * a look without writing settings. Every public function dereferences its product unchecked, so
 * the reference must not be empty.
 */
#include "ui/UrunIslemleri.hpp"

#include "core/Anahtarlar.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "services/AnalitikScript.hpp"
#include "ui/UIKontrol.hpp"
#include "ui/Urun.hpp"

namespace game {

namespace {

void Gorunum(Urun& urun, eng::Color renk, bool tiklanir) {
    if (auto image = urun.GetComponent<eng::Image>()) image->color = renk;
    if (auto buton = urun.GetComponent<eng::Button>()) buton->SetInteractable(tiklanir);
}

void Vurgu(Urun& urun, bool acik) {
    if (auto outline = urun.GetComponent<eng::Outline>()) outline->SetEnabled(acik);
}

// The rarity is the name of the section container the product sits in.
std::string Nadirlik(const Urun& urun) {
    if (auto parent = urun.transform()->parent()) return parent->gameObject()->name();
    return {};
}

}  // namespace

// Buying does not put the product into use; that takes a separate Kullan.
void UrunIslemleri::SatinAl(eng::Ref<Urun> urun, int fiyat) {
    urun->sahiplik = true;
    eng::StoredSettings::Instance().SetInt(Anahtarlar::Urun(urun->N()), 1);
    SahiplikDurumu(urun);
    if (fiyat != 0) {
        if (auto ui = UIKontrol::ui.get()) {
            ui->EksiParaYazdirAnim(fiyat);
        } else {
            // Without the counters the price still leaves the balance, only without the show.
            eng::Log::Warning("UrunIslemleri: no screen controller, the price of " + urun->N() +
                              " leaves the balance without the count-down");
            auto& kayit = eng::StoredSettings::Instance();
            kayit.SetInt(Anahtarlar::Para, kayit.GetInt(Anahtarlar::Para) - fiyat);
        }
    }
    // Sent for advert unlocks as well as for coin purchases.
    AnalitikScript::SkinAcildi(eng::StoredSettings::Instance().GetInt(Anahtarlar::Level),
                               SilahAdi(urun->silah), Nadirlik(*urun));
}

// Does not release the product used before; the caller does that first through KullanimdanCikar,
// or two products would be stored as 2.
void UrunIslemleri::Kullan(eng::Ref<Urun> urun) {
    urun->kullanim = true;
    eng::StoredSettings::Instance().SetInt(Anahtarlar::Urun(urun->N()), 2);
    KullanimDurumu(urun);
    urun->SkinAyarla();
}

void UrunIslemleri::KullanimdanCikar(eng::Ref<Urun> urun) {
    urun->kullanim = false;
    eng::StoredSettings::Instance().SetInt(Anahtarlar::Urun(urun->N()), 1);
    // SahiplikDurumu leaves the outline alone, so the highlight has to be switched off here.
    Vurgu(*urun, false);
    SahiplikDurumu(urun);
}

void UrunIslemleri::SahiplikDurumu(eng::Ref<Urun> urun) {
    Gorunum(*urun, kSahiplikRenk, true);
    urun->ResimDegis();
}

void UrunIslemleri::KullanimDurumu(eng::Ref<Urun> urun) {
    // The product in use cannot be clicked; releasing it makes it clickable again.
    Gorunum(*urun, kKullanimRenk, false);
    Vurgu(*urun, true);
    urun->ResimDegis();
}

}  // namespace game
