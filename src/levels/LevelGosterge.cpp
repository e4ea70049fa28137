#include "levels/LevelGosterge.hpp"

#include <string>

#include "core/Anahtarlar.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

eng::Ref<LevelGosterge> LevelGosterge::lg;

void LevelGosterge::Awake() {
    lg = this;
    auto& kayit = eng::StoredSettings::Instance();
    bool ilkOturum = false;
    if (kayit.HasKey(Anahtarlar::Level)) {
        mevcutLevel = kayit.GetInt(Anahtarlar::Level);
    } else {
        // A first-run value never replaces one that is stored (coins kept when "Level" is lost).
        auto ilkDeger = [&kayit](const char* anahtar, int deger) {
            if (!kayit.HasKey(anahtar)) kayit.SetInt(anahtar, deger);
        };
        kayit.SetInt(Anahtarlar::Level, Anahtarlar::ilkLevel);
        mevcutLevel = Anahtarlar::ilkLevel;
        ilkDeger(Anahtarlar::Para, Anahtarlar::ilkPara);
        ilkDeger(Anahtarlar::rateUs, Anahtarlar::ilkRateUs);
        ilkDeger(Anahtarlar::Count, Anahtarlar::ilkCount);
        ilkOturum = true;
    }
    UIKontrol::ilkOturum = ilkOturum;

    // A damaged negative level is treated like 0: nothing downstream knows a level below 1.
    if (kayit.GetInt(Anahtarlar::Level) < 1) {
        kayit.SetInt(Anahtarlar::Level, Anahtarlar::ilkLevel);
        mevcutLevel = Anahtarlar::ilkLevel;
        UIKontrol::YenidenBaslat();
    }
}

void LevelGosterge::Start() {
    gecilmisAsamaAdet = 0;
    BarDoldur(0.0f);
    LevelYaz();
}

void LevelGosterge::AsamaYenile() {
    gecilmisAsamaAdet += 1;
    // The image clamps to 1, so extra deaths keep the bar full; a level without a known enemy
    // count is full at the first death, as the division would give.
    BarDoldur(mevcutDusmanAdet > 0
                  ? static_cast<float>(gecilmisAsamaAdet) / static_cast<float>(mevcutDusmanAdet)
                  : 1.0f);
}

void LevelGosterge::LevelAtla() {
    mevcutLevel += 1;
    LevelYaz();
    gecilmisAsamaAdet = 0;
}

void LevelGosterge::SonPosaGecildiTetikleme() {
    BarDoldur(1.0f);
    if (UIKontrol* ui = UIKontrol::ui.get()) ui->WinDuzeni();
}

void LevelGosterge::AsamaUret(int asamaAdet) {
    if (asamaAdet <= 0) return;
    if (!asamaKonteyner) {
        eng::Log::Warning("LevelGosterge: AsamaUret skipped: no segment container");
        return;
    }
    eng::Ref<eng::RectTransform> kutu = asamaKonteyner->GetComponent<eng::RectTransform>();
    eng::Ref<eng::GridLayout> izgara = asamaKonteyner->GetComponent<eng::GridLayout>();
    if (!kutu || !izgara) {
        eng::Log::Warning(
            "LevelGosterge: AsamaUret skipped: the container has no rectangle or grid");
        return;
    }
    gostergeGenislik = kutu->sizeDelta().x;
    gostergeIslenmisGenislik =
        gostergeGenislik - izgara->spacing.x * static_cast<float>(asamaAdet + 1);
    asamaGenislik = gostergeIslenmisGenislik / static_cast<float>(asamaAdet);
    for (int i = 1; i <= asamaAdet; ++i) {
        eng::Ref<eng::SceneObject> asama =
            eng::Instantiate(asamaOrnek, asamaKonteyner->transform());
        if (eng::Ref<eng::Image> resim = asama->GetComponent<eng::Image>()) {
            resim->color = varsayilanRenk;
        }
        asama->SetName("Asama " + std::to_string(i));
    }
    izgara->cellSize = eng::Vec2(asamaGenislik, izgara->cellSize.y);
}

// The widgets are optional: a scene without the bar still counts.
void LevelGosterge::BarDoldur(float miktar) {
    if (!asamaBar) return;
    if (eng::Ref<eng::Image> resim = asamaBar->GetComponent<eng::Image>()) {
        resim->SetFillAmount(miktar);
    }
}

void LevelGosterge::LevelYaz() {
    if (mevcutLevelText) mevcutLevelText->text = std::to_string(mevcutLevel);
}

}  // namespace game
