#include "ui/UIKontrol.hpp"

#include "core/Anahtarlar.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace game {

eng::Ref<UIKontrol> UIKontrol::ui;
bool UIKontrol::basladi = false;
bool UIKontrol::ilkOturum = false;
float UIKontrol::ekranOrani = 1.0f;

namespace {

void LevelKaydetVeYukle() {
    // Without a progress bar the stored level is already the one to play.
    if (LevelGosterge::lg) {
        eng::StoredSettings::Instance().SetInt(Anahtarlar::Level, LevelGosterge::lg->mevcutLevel);
    }
    eng::LoadScene(eng::ActiveSceneIndex());
}

}  // namespace

void UIKontrol::Awake() {
    ui = this;
}

eng::Sequence UIKontrol::SandikParaYazdirAnim(int paraArtisMiktari) {
    const int adim = static_cast<int>(static_cast<float>(paraArtisMiktari) / 10.0f);
    const float sure = adim > 0 ? 2.0f / static_cast<float>(adim) : 0.0f;
    auto& kayit = eng::StoredSettings::Instance();
    const int bakiye = kayit.GetInt(Anahtarlar::Para);
    kayit.SetInt(Anahtarlar::Para, bakiye + paraArtisMiktari);
    for (int i = 0; i < adim; ++i) {
        if (eng::Text* t = paraText.get()) t->text = std::to_string(bakiye + 10 * (i + 1));
        co_await eng::WaitSeconds{sure};
    }
}

void UIKontrol::WinDuzeni() {
    if (eventYollandi) return;
    basladi = false;
    eventYollandi = true;
}

void UIKontrol::LoseDuzeni() {
    if (eventYollandi) return;
}

void UIKontrol::YenidenBasla() {
    LevelKaydetVeYukle();
}

void UIKontrol::YenidenBaslat() {
    if (ui) {
        ui->YenidenBasla();
    } else {
        LevelKaydetVeYukle();
    }
}

}  // namespace game
