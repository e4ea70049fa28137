#include "content/sword/HandSword.hpp"

#include <memory>
#include <string>

#include "camera/KameraHareket.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "content/rig/CameraRig.hpp"
#include "content/sword/HandSwordPose.hpp"
#include "content/weapons/WeaponInUse.hpp"
#include "content/weapons/WeaponRack.hpp"
#include "cutting/KesimTrig.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "sword/KilicHareket.hpp"
#include "sword/KilicKontrol.hpp"
#include "ui/SilahSistem.hpp"
#include "ui/TumSilahlar.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// The 27 weapons under the blade, each posed so that its grip is in the hand and its striking
// end reaches the end of the trigger. Without a display the stored weapon in use shows.
Ref<eng::Transform> SilahRafi(Ref<eng::Transform> bicak, Ref<game::SilahSistem> gosterge) {
    Ref<SceneObject> raf = SceneObject::Create("Silahlar", bicak);
    const WeaponSet set = WeaponSet::Build();
    const game::TumSilahlar gosterilen = gosterge ? gosterge->seciliSilah : WeaponInUse::Stored();
    BuildWeaponRack(set, raf->transform(), gosterilen);
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        const auto silah = static_cast<game::TumSilahlar>(i);
        const HandSwordPose::Placement p = HandSwordPose::Of(silah, *set.mesh(silah));
        eng::Transform& model = *raf->transform()->GetChild(i);
        model.SetLocalPosition(p.position);
        model.SetLocalRotation(p.rotation);
        model.SetLocalScale(Vec3(p.scale));
    }
    if (gosterge) gosterge->RafEkle(raf->transform());
    return raf->transform();
}

}  // namespace

HandSword AttachHandSword(Ref<SceneObject> kamera, Ref<game::KameraHareket> kameraHareket) {
    HandSword h;
    Ref<eng::Transform> el = kamera->transform()->GetChild(0);
    if (!el) el = SceneObject::Create("El", kamera->transform())->transform();

    h.merkez = SceneObject::Create("Merkez", el);
    // Low left in view, clear of the thrown katana's rest point low right.
    h.merkez->transform()->SetLocalPosition(Vec3(-0.2f, -0.45f, 0.35f));

    h.kilic = SceneObject::Create("ElKilic", el);
    h.kilic->transform()->SetLocalPosition(Vec3(-0.2f, -0.45f, 1.35f));
    // Columns: local x to the screen's left, local y into the screen, local z up the screen;
    // the marker's (-drag x, height, drag y) then points along the drag.
    h.kilic->transform()->SetLocalRotation(eng::math::LookRotation(eng::kUp, eng::kForward));

    h.bicak = SceneObject::Create("Bicak", h.kilic->transform());
    h.kesimYonu = SceneObject::Create("KesimYonu", h.kilic->transform());
    // At rest up and to the right on screen, leaning into the scene.
    h.kesimYonu->transform()->SetLocalPosition(Vec3(-0.45f, 0.9f, 0.89f));
    h.silahSistem = WeaponInUse::Display();
    h.silahlar = SilahRafi(h.bicak->transform(), h.silahSistem);

    Ref<eng::BoxCollider> kutu = h.bicak->AddComponent<eng::BoxCollider>();
    kutu->SetTrigger(true);
    kutu->SetSize(HandSwordPose::kTriggerSize);
    kutu->SetCenter(HandSwordPose::kTriggerCenter);
    Ref<eng::Body> govde = h.bicak->AddComponent<eng::Body>();
    govde->SetKinematic(true);
    govde->SetUseGravity(false);

    h.donus = h.bicak->AddComponent<game::KilicHareket>();
    h.donus->bakmaHedef = h.kesimYonu;
    h.donus->hiz = 14.0f;

    h.kesimTrig = h.bicak->AddComponent<game::KesimTrig>();
    h.kesimTrig->kupDisMaterial =
        std::make_shared<eng::Material>("kutu dis", eng::Color(0.8f, 0.65f, 0.4f, 1.0f));
    h.kesimTrig->kupIcMaterial =
        std::make_shared<eng::Material>("kutu ic", eng::Color(0.98f, 0.88f, 0.62f, 1.0f));
    h.kesimTrig->npcKesmeEfektSablon = BloodEffectPrefab();

    h.kilicKontrol = el->object().AddComponent<game::KilicKontrol>();
    game::KilicKontrol& kk = *h.kilicKontrol;
    kk.kilic = h.kilic;
    kk.merkez = h.merkez;
    kk.kesimYonu = h.kesimYonu;
    kk.kameraHareket = kameraHareket;
    kk.cap = 0.55f;
    kk.hassasiyet = 0.16f;
    kk.hareketHiz = 14.0f;
    kk.yukariCarpan = 0.6f;
    kk.asagiCarpan = 0.3f;
    h.kesimTrig->kilicKontrol = h.kilicKontrol;
    return h;
}

HandSword AttachHandSwordToMainCamera() {
    // Looked up by tag: while a scene is being built its cameras are not switched on yet.
    const Ref<SceneObject> kamera = eng::FindWithTag(eng::Camera::kMainCameraTag);
    if (!kamera) {
        eng::Log::Warning("hand sword: not added, the scene has no main camera");
        return {};
    }
    if (const Ref<eng::Transform> el = kamera->transform()->GetChild(0)) {
        if (el->object().GetComponent<game::KilicKontrol>()) {
            eng::Log::Info("hand sword: the scene already has one");
            return {};
        }
    }
    return AttachHandSword(kamera, kamera->GetComponent<game::KameraHareket>());
}

}  // namespace content
