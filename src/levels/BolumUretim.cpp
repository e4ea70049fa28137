/*
 * Turns a level number into a row of buildings and the list of camera stops through them. BolumKur
 * picks a recipe by level; each recipe places the start building, then the fighting buildings,
 * then the finish, and that order matters because DuraklariEkle appends stops as buildings appear.
 * Along the way the enemy total and the level's name build up in statics, and used templates leave
 * binalarSablonListesi.
 */
#include "levels/BolumUretim.hpp"

#include <string>

#include "core/Anahtarlar.hpp"
#include "core/UzantiMetotlar.hpp"
#include "levels/BinaUretim.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace game {

std::string BolumUretim::bolumIsim;
int BolumUretim::bolumDiff = 0;
int BolumUretim::dusmanAdet = 0;

void BolumUretim::Start() {
    BolumKur(eng::StoredSettings::Instance().GetInt(Anahtarlar::Level));
}

void BolumUretim::BolumKur(int level) {
    // The statics outlive this component and BinaUret adds to them, so they must be cleared before
    // building or the last level's name and count would carry over.
    bolumIsim = "";
    dusmanAdet = 0;
    bolumDiff = 0;

    // Levels from 5 on keep this 3; the four fixed levels below lower it.
    int zorluk = 3;
    if (level == 1) {
        IlkBolumUret();
        bolumIsim = "FirstLevel";
        zorluk = 1;
    } else if (level == 2) {
        TekliBinaUret(9);
        zorluk = 1;
    } else if (level == 3) {
        IkiliBinaUret(3, 0);
        zorluk = 2;
    } else if (level == 4) {
        IkiliBinaUret(14, 1);
        zorluk = 2;
    } else if (bolumIndisSetleri.empty()) {
        // The shipped data always has sets; a level still needs a way to its finish.
        eng::Log::Error("BolumUretim: level " + std::to_string(level) +
                        " built without fighting buildings: no index sets");
        BaslangicBinasiUret();
        BitisBinasiUret((uretilecekBinaAdet + 0.3f) * static_cast<float>(binalarArasiMesafe));
    } else {
        const int adet = static_cast<int>(bolumIndisSetleri.size());
        // A stored level below 1 never reaches here (the progress bar corrects it first).
        const int sira = ((level - 1) % adet + adet) % adet;
        BinalariUret(bolumIndisSetleri[static_cast<std::size_t>(sira)]);
    }

    bolumDiff = zorluk;
    // Handed over only after the recipe has run, because the total grows with each fighting
    // building.
    if (LevelGosterge* lg = LevelGosterge::lg.get()) lg->mevcutDusmanAdet = dusmanAdet;
}

void BolumUretim::BaslangicBinasiUret() {
    eng::Ref<eng::SceneObject> bina = UzantiMetotlar::ObjeUret(
        baslangicBinasiSablon, eng::Vec3(0.0f, 0.0f, static_cast<float>(binalarArasiMesafe / 2)),
        0.0f, transform());
    DuraklariEkle(bina, true);
}

void BolumUretim::BitisBinasiUret(float z) {
    eng::Ref<eng::SceneObject> bina =
        UzantiMetotlar::ObjeUret(bitisBinasiSablon, eng::Vec3(0.0f, 0.0f, z), 0.0f, transform());
    DuraklariEkle(bina, true);
}

// With yalnizIlk set, only the first stop of the building is taken, as for the start and finish
// buildings; fighting buildings give all of theirs.
void BolumUretim::DuraklariEkle(eng::Ref<eng::SceneObject> bina, bool yalnizIlk) {
    eng::Ref<BinaUretim> bu = bina->GetComponent<BinaUretim>();
    if (!bu) {
        eng::Log::Error("BolumUretim: building '" + bina->name() + "' has no BinaUretim; no stops");
        return;
    }
    for (const eng::Ref<eng::Transform>& durak : bu->kameraPozisyonListesi) {
        kameraPozisyonlariListesi->push_back(durak);
        if (yalnizIlk) break;
    }
}

void BolumUretim::BinaUret(int sira, int indis, bool son) {
    // The bound is the current list size, which shrinks with each building placed, so an index
    // valid for the first building may be too high for the third.
    if (indis < 0 || indis >= static_cast<int>(binalarSablonListesi.size())) {
        eng::Log::Error("BolumUretim: BinaUret skipped: template index " + std::to_string(indis) +
                        " past the " + std::to_string(binalarSablonListesi.size()) +
                        " templates left");
        return;
    }
    const int x = eng::Random::Shared().Range(-5, 6);
    const eng::Prefab& sablon = binalarSablonListesi[static_cast<std::size_t>(indis)];
    eng::Ref<eng::SceneObject> bina = UzantiMetotlar::ObjeUret(
        sablon,
        eng::Vec3(static_cast<float>(x), 0.0f, static_cast<float>(sira * binalarArasiMesafe)),
        180.0f, transform());
    DuraklariEkle(bina, false);
    if (eng::Ref<BinaUretim> bu = bina->GetComponent<BinaUretim>()) dusmanAdet += bu->dusmanAdet;
    bolumIsim += sablon.name();
    if (!son) bolumIsim += "+";
    // Taking the template out prevents a repeat within the level and shifts later indices down:
    // after index 2 is used, index 2 means the template that was at 3. It must come last, since
    // sablon refers into this vector.
    binalarSablonListesi.erase(binalarSablonListesi.begin() + indis);
}

void BolumUretim::TekliBinaUret(int indis) {
    BaslangicBinasiUret();
    BinaUret(1, indis, true);
    // With the defaults this is 3.3 * 80 - 130 = 134, closer than the 264 used after two or three
    // buildings.
    BitisBinasiUret((uretilecekBinaAdet + 0.3f) * static_cast<float>(binalarArasiMesafe) - 130.0f);
}

void BolumUretim::IkiliBinaUret(int ilkIndis, int ikinciIndis) {
    BaslangicBinasiUret();
    BinaUret(1, ilkIndis, false);
    BinaUret(2, ikinciIndis, true);
    BitisBinasiUret((uretilecekBinaAdet + 0.3f) * static_cast<float>(binalarArasiMesafe));
}

void BolumUretim::BinalariUret(const BolumIndisSeti& bis) {
    BaslangicBinasiUret();
    BinaUret(1, bis.ilkBinaIndis, false);
    BinaUret(2, bis.ikinciBinaIndis, false);
    BinaUret(3, bis.ucuncuBinaIndis, true);
    BitisBinasiUret((uretilecekBinaAdet + 0.3f) * static_cast<float>(binalarArasiMesafe));
}

void BolumUretim::IlkBolumUret() {
    BaslangicBinasiUret();
    const int x = eng::Random::Shared().Range(-20, 21);
    eng::Ref<eng::SceneObject> bina = UzantiMetotlar::ObjeUret(
        birinciBolumBinasi,
        eng::Vec3(static_cast<float>(x), 0.0f, static_cast<float>(binalarArasiMesafe)), 180.0f,
        transform());
    DuraklariEkle(bina, false);
    if (eng::Ref<BinaUretim> bu = bina->GetComponent<BinaUretim>()) dusmanAdet += bu->dusmanAdet;
    // At the default spacing the finish stands at 80 * 2.5 - 30 = 170.
    BitisBinasiUret(static_cast<float>(binalarArasiMesafe) * 2.5f - 30.0f);
}

}  // namespace game
