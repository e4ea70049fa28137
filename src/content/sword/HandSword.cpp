#include "content/sword/HandSword.hpp"

#include <memory>
#include <string>

#include "camera/KameraHareket.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "content/rig/CameraRig.hpp"
#include "content/weapons/WeaponModels.hpp"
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
#include "platform/storage/StoredSettings.hpp"
#include "sword/KilicHareket.hpp"
#include "sword/KilicKontrol.hpp"
#include "ui/TumSilahlar.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

constexpr float kBicakBoyu = 1.05f;

// The weapon in use: the one the shop stored as used (2), the katana until one is chosen.
game::TumSilahlar KullanilanSilah() {
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        const std::string ad(game::kSilahAdlari[static_cast<std::size_t>(i)]);
        if (eng::StoredSettings::Instance().GetInt(ad) == 2)
            return static_cast<game::TumSilahlar>(i);
    }
    return game::TumSilahlar::Katana;
}

// The weapon along the blade's forward axis from the grip, the flat of it in the forward-up
// plane, a little longer than the thrown one so it reads in the hand.
void SilahGorunumu(Ref<eng::Transform> bicak) {
    Ref<SceneObject> silah = SceneObject::Create(
        std::string(game::kSilahAdlari[static_cast<std::size_t>(KullanilanSilah())]), bicak);
    silah->transform()->SetLocalPosition(Vec3(0.0f, 0.0f, 0.35f));
    silah->transform()->SetLocalScale(Vec3(1.15f));
    silah->AddComponent<eng::MeshFilter>()->SetSharedMesh(WeaponModels::Mesh(KullanilanSilah()));
    silah->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("silah", eng::Color(1.0f)));
}

}  // namespace

HandSword AttachHandSword(Ref<SceneObject> kamera, Ref<game::KameraHareket> kameraHareket) {
    HandSword h;
    Ref<eng::Transform> el = kamera->transform()->GetChild(0);
    if (!el) el = SceneObject::Create("El", kamera->transform())->transform();

    h.merkez = SceneObject::Create("Merkez", el);
    h.merkez->transform()->SetLocalPosition(Vec3(0.18f, -0.42f, 0.25f));

    h.kilic = SceneObject::Create("ElKilic", el);
    h.kilic->transform()->SetLocalPosition(Vec3(0.18f, -0.42f, 1.25f));
    // Columns: local x to the screen's left, local y into the screen, local z up the screen;
    // the marker's (-drag x, height, drag y) then points along the drag.
    h.kilic->transform()->SetLocalRotation(eng::math::LookRotation(eng::kUp, eng::kForward));

    h.bicak = SceneObject::Create("Bicak", h.kilic->transform());
    h.kesimYonu = SceneObject::Create("KesimYonu", h.kilic->transform());
    h.kesimYonu->transform()->SetLocalPosition(Vec3(0.0f, 0.9f, 0.35f));  // up and in at rest
    SilahGorunumu(h.bicak->transform());

    Ref<eng::BoxCollider> kutu = h.bicak->AddComponent<eng::BoxCollider>();
    kutu->SetTrigger(true);
    kutu->SetSize(Vec3(0.12f, 0.22f, kBicakBoyu + 0.1f));
    kutu->SetCenter(Vec3(0.0f, 0.0f, 0.14f + kBicakBoyu * 0.5f));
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
