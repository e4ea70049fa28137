#include "content/scenes/LevelFlow.hpp"

#include "camera/CamJumpKontrol.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "levels/FinishBina.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/input/Input.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"

namespace content {

void LevelFlow::Update() {
    bekleme_ += eng::Time::unscaledDeltaTime();
    // With the screens in the scene their start button begins the level.
    game::UIKontrol* ui = game::UIKontrol::ui.get();
    // Started, or continued after a rewarded advert.
    if (ui != nullptr && (durum_ == Durum::Bekliyor || durum_ == Durum::Kaybetti) &&
        game::UIKontrol::basladi) {
        game::CamOlumTrig* olum = game::CamOlumTrig::ct.get();
        if (durum_ == Durum::Bekliyor || (olum != nullptr && !olum->oldu))
            durum_ = Durum::Oynaniyor;
    }
    if (durum_ == Durum::Oynaniyor) {
        game::FinishBina* fb = game::FinishBina::fb.get();
        game::CamOlumTrig* olum = game::CamOlumTrig::ct.get();
        if (fb && fb->rehinelerSerbest) {
            durum_ = Durum::Kazandi;
            bekleme_ = -1.5f;  // let the confetti and the hostages play first
            if (eng::Text* p = prompt.get()) p->text = "Level complete!\nTap to continue";
        } else if (olum && olum->oldu) {
            durum_ = Durum::Kaybetti;
            bekleme_ = 0.0f;
            if (eng::Text* p = prompt.get()) p->text = "Caught!\nTap to try again";
        }
    }
    // The screens' buttons take the player's taps; the bot still calls Dokun.
    if (ui == nullptr && durum_ != Durum::Oynaniyor && eng::Input::PointerDown()) Dokun();
}

void LevelFlow::EkranaDokun(game::UIKontrol& ui) {
    auto acik = [](const eng::Ref<eng::SceneObject>& o) { return o && o->activeInHierarchy(); };
    switch (durum_) {
        case Durum::Bekliyor:
            // A window over the start screen is answered first, as a player would.
            if (acik(ui.gdprEkran)) {
                ui.GDPR_Accept();
            } else if (acik(ui.rateUsObje)) {
                ui.RateUsKapa(false);
            } else {
                ui.Basla();
            }
            return;
        case Durum::Kazandi:
            if (acik(ui.devamButon)) {
                ui.Devam(true);
            } else if (acik(ui.loseItObje)) {
                ui.Devam(false);
            }
            return;
        case Durum::Kaybetti:
            if (acik(ui.retryButon)) ui.YenidenBaslamadanReklamGoster();
            return;
        case Durum::Oynaniyor:
            return;
    }
}

void LevelFlow::Dokun() {
    if (bekleme_ < tapAfter) return;
    if (game::UIKontrol* ui = game::UIKontrol::ui.get()) {
        EkranaDokun(*ui);
        return;
    }
    switch (durum_) {
        case Durum::Bekliyor:
            durum_ = Durum::Oynaniyor;
            game::UIKontrol::basladi = true;
            if (eng::Text* p = prompt.get()) p->text.clear();
            if (game::CamJumpKontrol* k = kontrol.get()) k->CamYeniPosGecDirekt();
            break;
        case Durum::Kazandi:
            if (game::LevelGosterge* lg = game::LevelGosterge::lg.get()) lg->LevelAtla();
            game::UIKontrol::YenidenBaslat();
            break;
        case Durum::Kaybetti:
            game::UIKontrol::YenidenBaslat();
            break;
        case Durum::Oynaniyor:
            break;
    }
}

}  // namespace content
