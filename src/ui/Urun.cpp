/*
 * Restores a shop product from the stored settings and moves it towards ownership as rewarded
 * adverts are watched. Awake rebuilds the flags, the counter and the look; later purchases go
 * through UrunIslemleri, which calls back into ResimDegis and SkinAyarla. Both advert paths count
 * in ReklamSay and differ only after the unlock: ReklamIzlendi changes the sword at once,
 * BarItemAlindi leaves that to the next level load. They share the market's kullanilanSilah, which
 * has to name the product in use so that it can be released when another takes over.
 */
#include "ui/Urun.hpp"

#include <exception>

#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "services/OdulluReklamScript.hpp"
#include "ui/Market.hpp"
#include "ui/SilahSistem.hpp"
#include "ui/UrunIslemleri.hpp"

namespace game {

namespace {

eng::StoredSettings& Kayit() {
    return eng::StoredSettings::Instance();
}

}  // namespace

int Urun::KayitliDurum() const {
    return Kayit().GetInt(Anahtarlar::Urun(N()));
}

void Urun::Awake() {
    const int s = KayitliDurum();
    if (reklamAdetText) {
        izlenmisReklamAdet = Kayit().GetInt(Anahtarlar::Reklam(N()));
        reklamAdet = Kayit().GetInt(Anahtarlar::HedefReklam(N()));
        // Without a stored target the button stays hidden until SonradanReklamButonuAc sets one.
        if (reklamAdet <= 0) {
            if (auto buton = ReklamButonObjesi()) buton->SetActive(false);
        } else {
            SayacYaz();
        }
        if (s > 0) {
            if (auto buton = ReklamButonObjesi()) buton->SetActive(false);
        }
    }
    // kullanim is set here so that the last line of Awake does not paint the owned look over the
    // in-use look.
    if (s == 2) {
        sahiplik = true;
        kullanim = true;
        if (market) market->kullanilanSilah = this;
        UrunIslemleri::KullanimDurumu(this);
        SkinAyarla();
        if (market) market->SilahOnizle(this);
    }
    if (s == 1) sahiplik = true;
    if (sahiplik && !kullanim) UrunIslemleri::SahiplikDurumu(this);
}

// Products appear one after another: sibling 0 at once, sibling 4 after 0.2 seconds.
void Urun::OnEnable() {
    const int sira = transform()->GetSiblingIndex();
    Invoke([this] { SpawnAnim(); }, static_cast<float>(sira) * kSpawnAraligi, "SpawnAnim");
}

void Urun::SpawnAnim() {
    if (auto anim = GetComponent<eng::Animation>()) anim->Play(kSpawnKlip);
}

void Urun::SkinAyarla() {
    auto gc = GameControl::gc;
    if (!gc || !gc->silahSistem) {
        eng::Log::Info("Urun " + N() + ": weapon display not set, the sword keeps its weapon");
        return;
    }
    gc->silahSistem->SilahDegis(silah);
}

void Urun::ResimDegis() {
    if (transform()->childCount() == 0) return;
    if (auto image = transform()->GetChild(0)->gameObject()->GetComponent<eng::Image>()) {
        image->sprite = resim;
        image->color = eng::Color(1.0f);
    }
}

void Urun::ReklamButon() {
    auto gc = GameControl::gc;
    if (!gc || !gc->odulluReklamScript) {
        eng::Log::Warning("Urun " + N() + ": advert skipped, no rewarded-advert controller");
        return;
    }
    // The callback holds a reference that is tested again when the advert ends, since the product
    // may be gone by then.
    eng::Ref<Urun> ben(this);
    gc->odulluReklamScript->OdulluReklam(
        [ben] {
            if (auto urun = ben.get()) urun->ReklamIzlendi();
        },
        "epic");
}

// Counts one advert in memory and in the settings. With a target of 3, the first two calls return
// false and the third unlocks the product. It is then stored only as owned, so the caller must
// still put it into use.
bool Urun::ReklamSay() {
    izlenmisReklamAdet += 1;
    Kayit().SetInt(Anahtarlar::Reklam(N()), Kayit().GetInt(Anahtarlar::Reklam(N())) + 1);
    SayacYaz();
    if (izlenmisReklamAdet < reklamAdet) return false;

    if (market) {
        // The old product has to be released before kullanilanSilah is overwritten below.
        if (auto eski = market->kullanilanSilah.get()) UrunIslemleri::KullanimdanCikar(eski);
    }
    // Price 0: the adverts have paid, so no coins leave the balance.
    UrunIslemleri::SatinAl(this, 0);
    if (market) {
        market->SilahOnizle(this);
        market->kullanilanSilah = this;
    }
    if (auto buton = ReklamButonObjesi()) buton->SetActive(false);
    Kayit().SetInt(Anahtarlar::kalanEpic, Kayit().GetInt(Anahtarlar::kalanEpic) - 1);
    return true;
}

void Urun::ReklamIzlendi() {
    if (ReklamSay()) UrunIslemleri::Kullan(this);
}

// Sets the same flag, stored value and look as UrunIslemleri::Kullan, but without its SkinAyarla
// call.
void Urun::BarItemAlindi() {
    if (!ReklamSay()) return;
    // The sword takes the weapon with the level that loads right after.
    kullanim = true;
    Kayit().SetInt(Anahtarlar::Urun(N()), 2);
    UrunIslemleri::KullanimDurumu(this);
}

// A target of 1 lets the next advert complete the unlock. It is stored too, so Awake finds it in a
// later session.
void Urun::SonradanReklamButonuAc() {
    reklamAdet = 1;
    Kayit().SetInt(Anahtarlar::HedefReklam(N()), 1);
    SayacYaz();
    if (auto buton = ReklamButonObjesi()) buton->SetActive(true);
}

eng::Ref<eng::SceneObject> Urun::ReklamButonObjesi() const {
    auto text = reklamAdetText.get();
    if (!text) return {};
    auto parent = text->transform()->parent();
    if (!parent) return {};
    return parent->gameObject();
}

void Urun::SayacYaz() {
    if (auto text = reklamAdetText.get()) {
        text->text = std::to_string(izlenmisReklamAdet) + "/" + std::to_string(reklamAdet);
    }
}

}  // namespace game
