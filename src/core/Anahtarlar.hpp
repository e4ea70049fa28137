#pragma once

#include <string>

namespace game {

// Every key the game keeps in the stored settings. Keys are part of the saved data of every
// installation: never rename one.
struct Anahtarlar {
    static constexpr const char* Level = "Level";  // level to play, from 1
    static constexpr const char* Para = "Para";    // coin balance
    static constexpr const char* Count = "Count";  // level starts so far, plus one
    static constexpr const char* rateUs = "rateUs";
    static constexpr const char* GDPR = "GDPR";
    static constexpr const char* commonFiyat = "commonFiyat";
    static constexpr const char* rareFiyat = "rareFiyat";
    static constexpr const char* kalanCommon = "kalanCommon";
    static constexpr const char* kalanRare = "kalanRare";
    static constexpr const char* kalanEpic = "kalanEpic";

    // Values written on a first run (the shop's own first values come with its set-up).
    static constexpr int ilkLevel = 1;
    static constexpr int ilkPara = 0;
    static constexpr int ilkRateUs = 0;
    static constexpr int ilkCount = 1;
    static constexpr int ilkCommonFiyat = 500;
    static constexpr int ilkRareFiyat = 1000;
    static constexpr int ilkKalanCommon = 8;
    static constexpr int ilkKalanRare = 6;
    static constexpr int ilkKalanEpic = 12;

    // Per product N: N itself holds 0 not owned, 1 owned, 2 owned and in use.
    static std::string Urun(const std::string& urunAdi) { return urunAdi; }
    // Rewarded adverts watched towards the product.
    static std::string Reklam(const std::string& urunAdi) { return urunAdi + "Reklam"; }
    // Adverts needed to unlock it; 0 or less means no advert-unlock button.
    static std::string HedefReklam(const std::string& urunAdi) { return urunAdi + "hedefReklam"; }
};

}  // namespace game
