/*
 * Moves a level through waiting, playing and won or lost. Update watches the finish building and
 * the death trigger and passes taps to Dokun, which starts play or leaves the level. Both share
 * bekleme_, the real time since the start or the last result, which Dokun checks before it acts.
 */
#include "content/scenes/LevelFlow.hpp"

#include "camera/CamJumpKontrol.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "levels/FinishBina.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/input/Input.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Text.hpp"
#include "services/ReklamScript.hpp"
#include "ui/UIKontrol.hpp"

namespace content {

void LevelFlow::Update() {
    bekleme_ += eng::Time::unscaledDeltaTime();
    if (durum_ == Durum::Oynaniyor) {
        // The win is tested first, so it stands if both come in one frame.
        game::FinishBina* fb = game::FinishBina::fb.get();
        game::CamOlumTrig* olum = game::CamOlumTrig::ct.get();
        if (fb && fb->rehinelerSerbest) {
            durum_ = Durum::Kazandi;
            // Counting from -1.5 up to tapAfter's 0.6 makes a tap wait 2.1 real seconds after a
            // win, against 0.6 after a loss.
            bekleme_ = -1.5f;  // let the confetti and the hostages play first
            if (eng::Text* p = prompt.get()) p->text = "Level complete!\nTap to continue";
        } else if (olum && olum->oldu) {
            durum_ = Durum::Kaybetti;
            bekleme_ = 0.0f;
            if (eng::Text* p = prompt.get()) p->text = "Caught!\nTap to try again";
        }
    }
    if (durum_ != Durum::Oynaniyor && eng::Input::PointerDown()) Dokun();
}

void LevelFlow::Dokun() {
    // Once the level end is on its way (perhaps behind an interstitial), later taps wait for it.
    if (bekleme_ < tapAfter || ayriliyor_) return;
    switch (durum_) {
        case Durum::Bekliyor:
            durum_ = Durum::Oynaniyor;
            game::UIKontrol::basladi = true;
            if (eng::Text* p = prompt.get()) p->text.clear();
            if (game::CamJumpKontrol* k = kontrol.get()) k->CamYeniPosGecDirekt();
            break;
        case Durum::Kazandi:
            // Set before the calls below, so a second tap can't run LevelAtla twice.
            ayriliyor_ = true;
            if (game::LevelGosterge* lg = game::LevelGosterge::lg.get()) lg->LevelAtla();
            game::ReklamScript::ReklamGoster([] { game::UIKontrol::YenidenBaslat(); });
            break;
        case Durum::Kaybetti:
            ayriliyor_ = true;
            game::ReklamScript::ReklamGoster([] { game::UIKontrol::YenidenBaslat(); });
            break;
        case Durum::Oynaniyor:
            break;
    }
}

}  // namespace content
