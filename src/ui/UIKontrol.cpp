#include "ui/UIKontrol.hpp"

#include "core/Anahtarlar.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"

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
