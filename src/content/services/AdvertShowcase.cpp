/*
 * A helper for trying out adverts by key press or once at scene start. Update polls the keys and
 * the chosen start-up advert each frame, and AskRewarded goes through the rewarded controller that
 * AddServices puts on the game controller.
 */
#include "content/services/AdvertShowcase.hpp"

#include "content/scenes/RoofScene.hpp"
#include "content/services/Services.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "services/OdulluReklamScript.hpp"
#include "services/ReklamScript.hpp"

namespace content {

void AdvertShowcase::AskRewarded() {
    game::GameControl* gc = game::GameControl::gc.get();
    if (!gc || !gc->odulluReklamScript) {
        eng::Log::Warning("AdvertShowcase: no rewarded-advert controller in the scene");
        return;
    }
    // The coins are added inside the callback, not here, so nothing is paid just for asking. A
    // stored balance of 50 becomes 250.
    gc->odulluReklamScript->OdulluReklam(
        [] {
            auto& kayit = eng::StoredSettings::Instance();
            kayit.SetInt(game::Anahtarlar::Para, kayit.GetInt(game::Anahtarlar::Para) + 200);
            eng::Log::Info("AdvertShowcase: reward paid, 200 coins");
        },
        "money_200");
}

void AdvertShowcase::Update() {
    if (eng::Input::KeyDown(eng::Key::R)) AskRewarded();
    if (eng::Input::KeyDown(eng::Key::I)) {
        game::ReklamScript::ReklamGoster([] { eng::Log::Info("AdvertShowcase: level end done"); });
    }
    // From here on a start-up advert is awaited frame by frame. shown_ is set before the request,
    // so it is made at most once; the keys above keep working afterwards.
    if (shown_ || atStart == AtStart::Nothing) return;
    game::GameControl* gc = game::GameControl::gc.get();
    if (atStart == AtStart::Rewarded && gc && gc->odulluReklamScript &&
        gc->odulluReklamScript->OdulluReklamHazirMi()) {
        shown_ = true;
        AskRewarded();
    }
    if (atStart == AtStart::Interstitial &&
        eng::AdSdk::Current().IsInterstitialReady(game::ReklamScript::adUnitId)) {
        shown_ = true;
        eng::AdSdk::Current().ShowInterstitial(game::ReklamScript::adUnitId, "level_finish");
    }
}

void BuildAdvertScene(AdvertShowcase::AtStart atStart) {
    RoofScene roof = BuildRoofScene();
    // Needs the roof's game controller, so the roof is built first.
    AddServices(roof.gc);
    eng::SceneObject::Create("AdvertShowcase")->AddComponent<AdvertShowcase>()->atStart = atStart;
}

}  // namespace content
