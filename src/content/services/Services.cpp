/*
 * Creates the object that carries both advert controllers and connects them to their settings and
 * to the game controller.
 */
#include "content/services/Services.hpp"

#include "core/GameControl.hpp"
#include "platform/ads/AdConfig.hpp"
#include "platform/scene/SceneObject.hpp"
#include "services/OdulluReklamScript.hpp"
#include "services/ReklamScript.hpp"

namespace content {

ServiceObjects AddServices(eng::Ref<game::GameControl> gc) {
    // Loaded before anything is created, so a malformed file throws without leaving a half-built
    // object in the scene.
    const eng::AdConfig ayarlar = eng::AdConfig::Load();
    eng::Ref<eng::SceneObject> obje = eng::SceneObject::Create("Reklam");
    ServiceObjects out;
    out.reklam = obje->AddComponent<game::ReklamScript>();
    out.reklam->Yapilandir(ayarlar);
    out.odulluReklam = obje->AddComponent<game::OdulluReklamScript>();
    // A static member, so the value is shared by every instance.
    game::OdulluReklamScript::adUnitId = ayarlar.rewardedAdUnitId;
    if (game::GameControl* g = gc.get()) g->odulluReklamScript = out.odulluReklam;
    return out;
}

}  // namespace content
