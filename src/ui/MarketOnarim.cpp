/*
 * Checks the stored shop values against the products found in the three sections and rewrites
 * those that cannot be right. Product states are settled first, because the stock and price checks
 * count owned weapons from them. The default weapon is left out of those counts, as set-up gives
 * it to the player and it was never part of the stock for sale.
 */
#include "ui/MarketOnarim.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Anahtarlar.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "ui/Market.hpp"
#include "ui/Urun.hpp"

namespace game {

namespace {

eng::StoredSettings& Kayit() {
    return eng::StoredSettings::Instance();
}

void Onar(const std::string& anahtar, int eski, int yeni) {
    eng::Log::Warning("Market: stored \"" + anahtar + "\" was " + std::to_string(eski) +
                      ", repaired to " + std::to_string(yeni));
    Kayit().SetInt(anahtar, yeni);
}

std::vector<eng::Ref<Urun>> Bolumdekiler(eng::Ref<eng::SceneObject> bolum) {
    if (auto b = bolum.get()) return b->GetComponentsInChildren<Urun>(true);
    return {};
}

bool Icinde(const std::vector<eng::Ref<Urun>>& urunler, const Urun* urun) {
    return std::any_of(urunler.begin(), urunler.end(),
                       [urun](const eng::Ref<Urun>& u) { return u.get() == urun; });
}

// States 1 and 2 both count as owned. `haric` is skipped here and subtracted by the callers only
// when it belongs to the section.
int SahipOlunan(const std::vector<eng::Ref<Urun>>& urunler, const Urun* haric) {
    int adet = 0;
    for (auto& u : urunler) {
        if (u.get() != haric && u->KayitliDurum() > 0) ++adet;
    }
    return adet;
}

void KalanOnar(const char* anahtar, const std::vector<eng::Ref<Urun>>& urunler,
               const Urun* varsayilan) {
    // Ten weapons including the default, with three others owned, leave 10 - 3 - 1 = 6. A stored 4
    // then stays, while 7 or -1 becomes 6.
    const int kalan = static_cast<int>(urunler.size()) - SahipOlunan(urunler, varsayilan) -
                      (Icinde(urunler, varsayilan) ? 1 : 0);
    // Fewer left than unowned is a sold-out section the store says is so; only an impossible
    // count is rewritten.
    const int kayitli = Kayit().GetInt(anahtar);
    if (kayitli < 0 || kayitli > kalan) Onar(anahtar, kayitli, kalan);
}

// A price runs from its first value by one step per coin purchase, so it can never lie outside
// [first, first + step * weapons of the section].
void FiyatOnar(const char* anahtar, int ilk, int artis, const std::vector<eng::Ref<Urun>>& urunler,
               const Urun* varsayilan) {
    const int satilabilir =
        static_cast<int>(urunler.size()) - (Icinde(urunler, varsayilan) ? 1 : 0);
    // With first price 100, step 50 and nine weapons for sale the highest price is 550.
    const int enYuksek = ilk + artis * satilabilir;
    const bool var = Kayit().HasKey(anahtar);
    const int kayitli = Kayit().GetInt(anahtar);
    if (var && kayitli >= ilk && kayitli <= enYuksek) return;
    // Rebuilds the price from ownership: first price 100, step 50 and three owned weapons give
    // 250. The store does not say how a weapon was gained, so those won by advert count as well.
    Onar(anahtar, kayitli, ilk + artis * SahipOlunan(urunler, varsayilan));
}

}  // namespace

void MarketOnarim::KayitOnar(const Market& market) {
    const Urun* varsayilan = market.varsayilanSilah.get();
    if (!varsayilan || !Kayit().HasKey(Anahtarlar::Urun(varsayilan->N()))) return;

    const std::vector<eng::Ref<Urun>> hepsi = market.TumUrunler();
    // After this loop each product reads 0, 1 or 2, which the steps below rely on: -3 becomes 0
    // and 5 becomes 1.
    for (auto& urun : hepsi) {
        const int s = urun->KayitliDurum();
        if (s < 0) Onar(Anahtarlar::Urun(urun->N()), s, 0);
        // Any other positive value is read as owned: a weapon is never taken away.
        if (s > 2) Onar(Anahtarlar::Urun(urun->N()), s, 1);
    }

    // The first product in use, in hierarchy order, keeps its place and later ones drop to owned:
    // 2, 1, 2 becomes 2, 1, 1.
    const Urun* kullanilan = nullptr;
    for (auto& urun : hepsi) {
        if (urun->KayitliDurum() != 2) continue;
        if (!kullanilan) {
            kullanilan = urun.get();
        } else {
            Onar(Anahtarlar::Urun(urun->N()), 2, 1);
        }
    }
    const std::string varsayilanAnahtar = Anahtarlar::Urun(varsayilan->N());
    // With nothing in use the default weapon steps in. If another weapon is in use, the default is
    // only made sure to be owned.
    if (!kullanilan) {
        Onar(varsayilanAnahtar, Kayit().GetInt(varsayilanAnahtar), 2);
    } else if (Kayit().GetInt(varsayilanAnahtar) == 0) {
        Onar(varsayilanAnahtar, 0, 1);
    }

    const auto common = Bolumdekiler(market.commonBolumu);
    const auto rare = Bolumdekiler(market.rareBolumu);
    const auto epic = Bolumdekiler(market.epicBolumu);
    KalanOnar(Anahtarlar::kalanCommon, common, varsayilan);
    KalanOnar(Anahtarlar::kalanRare, rare, varsayilan);
    KalanOnar(Anahtarlar::kalanEpic, epic, varsayilan);
    FiyatOnar(Anahtarlar::commonFiyat, Anahtarlar::ilkCommonFiyat, Market::kCommonFiyatArtisi,
              common, varsayilan);
    FiyatOnar(Anahtarlar::rareFiyat, Anahtarlar::ilkRareFiyat, Market::kRareFiyatArtisi, rare,
              varsayilan);
}

}  // namespace game
