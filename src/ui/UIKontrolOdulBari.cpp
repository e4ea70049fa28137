// The reward bar of the win screen and its new-weapon offer (part of UIKontrol).
#include <string>

#include "core/Anahtarlar.hpp"
#include "core/UzantiMetotlar.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"
#include "ui/Urun.hpp"

namespace game {
namespace {

// An empty reference is skipped, so callers can pass screen objects that were not set.
void Goster(const eng::Ref<eng::SceneObject>& obje, bool acik) {
    if (eng::SceneObject* o = obje.get()) o->SetActive(acik);
}

// Does nothing when the object is not set or carries no Animation, so a sequence goes on past a
// part it cannot animate.
void Oynat(const eng::Ref<eng::SceneObject>& obje, const std::string& klip) {
    if (!obje) return;
    if (eng::Ref<eng::Animation> anim = obje->GetComponent<eng::Animation>()) {
        UzantiMetotlar::AnimasyonuKesinBaslat(anim, klip);
    }
}

}  // namespace

// Picks the product for the current block of five levels: level 17 gives k = 3 and the fourth
// entry, level 26 gives k = 5 and the fifth. Blocks 4 and 6 and those past 7 offer nothing, so
// callers must handle null.
Urun* UIKontrol::BarItemCikti() const {
    // Integer division truncates toward zero, as the rows of five levels are counted.
    const int k = (Level() - 1) / 5;
    int sira = -1;
    switch (k) {
        case 0:
            sira = 0;
            break;
        case 1:
            sira = 1;
            break;
        case 2:
            sira = 2;
            break;
        case 3:
            sira = 3;
            break;
        case 5:
            sira = 4;
            break;
        case 7:
            sira = 5;
            break;
        default:
            return nullptr;
    }
    // The list may hold fewer products than the switch can name.
    if (sira >= static_cast<int>(barUrunList.size())) return nullptr;
    return barUrunList[static_cast<std::size_t>(sira)].get();
}

// `kalan` is written even when the answer is false. With acilacakLevel 10 the bar serves levels 6
// to 10, with `kalan` running from 4 down to 0.
bool UIKontrol::BarKullanilir(const Urun& urun, int& kalan) {
    kalan = urun.acilacakLevel - Level();
    return kalan >= 0 && kalan <= 4;
}

// Shows the bar as it stood before this level's gain: 0% with four levels left, 80% on the
// unlocking level. BarItemDoldur then adds the last 20%.
void UIKontrol::BarAyar(Urun& urun) {
    int d = 0;
    if (!BarKullanilir(urun, d)) return;
    const float x = static_cast<float>(4 - d) * 20.0f;
    if (barItemYuzdeText) barItemYuzdeText->text = std::to_string(static_cast<int>(x)) + "%";
    if (barItemImage) barItemImage->sprite = urun.barResim ? urun.barResim : urun.resim;
    if (barItemOnizlemeImage) barItemOnizlemeImage->sprite = urun.resim;
    if (barItemFill) barItemFill->SetLocalScale(eng::Vec3(x / 100.0f, 1.0f, 0.0f));
    // GetItButon and BarItemAlindi act on this product later.
    barAlinacakUrun = &urun;
}

void UIKontrol::BarItemDoldur(Urun& urun) {
    int d = 0;
    if (!BarKullanilir(urun, d)) return;
    const float x = static_cast<float>(5 - d) * 20.0f;
    if (barItemFill) {
        if (eng::Ref<eng::Animation> anim = barItemFill->GetComponent<eng::Animation>()) {
            // The animation gets the distance still to go, not the target: with d = 2 the target
            // is 0.6, and from a scale of 0.4 that leaves 0.2.
            const float simdiki = barItemFill->transform()->localScale().x;
            UzantiMetotlar::BarLoadAnim(anim, "BarItemFill", barDolmaSuresi, x / 100.0f - simdiki);
        }
    }
    // x - 20 is the percentage that BarAyar printed for the same level.
    StartSequence(
        BarSiraliYazdirAnim(barDolmaSuresi, 20, static_cast<int>(x - 20.0f), barItemYuzdeText));
    // The bar is full only here. The advert target must be set before the offer appears, because
    // ReklamSay compares against it.
    if (d == 0) {
        urun.SonradanReklamButonuAc();
        StartSequence(BarItemiAcAnim());
    }
}

eng::Sequence UIKontrol::BarItemiAcAnim() {
    co_await eng::WaitSeconds{1.0f};
    Oynat(devamButon, "KuculerekYokOlma");
    // A wait of zero or less ends at the next frame.
    co_await eng::WaitSeconds{barDolmaSuresi - 9.0f};
    if (gameWinBannerText) {
        if (eng::Ref<eng::Animation> anim = gameWinBannerText->GetComponent<eng::Animation>()) {
            UzantiMetotlar::AnimasyonuKesinBaslat(anim, "WinBannerYokOlma");
        }
    }
    Oynat(kazancObje, "KuculerekYokOlma");
    Oynat(oldurulenAdamObje, "KuculerekYokOlma");
    Oynat(barObje, "KuculerekYokOlma");
    // Deactivating the objects at once would cut off their shrinking clips.
    co_await eng::WaitSeconds{0.35f};
    for (const auto& obje : {kazancObje, oldurulenAdamObje, devamButon, barObje}) {
        Goster(obje, false);
    }
    if (gameWinBannerText) {
        gameWinBannerText->text = "NEW\nWEAPON!";
        if (eng::Ref<eng::Animation> anim = gameWinBannerText->GetComponent<eng::Animation>()) {
            UzantiMetotlar::AnimasyonuKesinBaslat(anim, "WinBannerOlusum");
        }
    }
    Goster(getItObje, true);
    Goster(barItemOnizlemeObje, true);
    co_await eng::WaitSeconds{0.5f};
    Oynat(barItemOnizlemeObje, "BarSilahOnizleme");
    co_await eng::WaitSeconds{2.0f};
    Goster(loseItObje, true);
}

void UIKontrol::GetItButon() {
    if (yenidenYukleniyor_ || !barAlinacakUrun) return;
    OdulluReklamIste("bar_item", [this] { BarItemAlindi(); });
}

// The advert ends some time after the button press, so the reload flag is checked again. The
// product must store its new state before Devam moves on, and Devam runs even if the product is
// gone.
void UIKontrol::BarItemAlindi() {
    if (yenidenYukleniyor_) return;
    if (Urun* urun = barAlinacakUrun.get()) urun->BarItemAlindi();
    Devam(false);
}

}  // namespace game
