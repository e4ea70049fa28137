/*
 * Turns the shared meshes and materials of a WeaponSet into weapon objects in the scene. The set
 * has to be built first, since the other functions read from it. A display creates its node tree,
 * fills the rack with one object per weapon value, then connects the component that switches
 * between them. Weapons made from the same set are given the same material pointers, so tinting
 * one material affects them together.
 */
#include "content/weapons/WeaponRack.hpp"

#include "content/weapons/WeaponModels.hpp"
#include "platform/loop/KeptValue.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshOutline.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "ui/SilahSistem.hpp"

namespace content {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

namespace {

// Used for weapons in the scene; the picture studio sets its own, much wider outline of 11.
constexpr float kOutlineWidth = 2.5f;

// Hangs one effect node under the weapon, holding a shell and a spark emitter, and leaves it
// switched off. Both glows share this path and differ only in name, material and spark colours.
void Glow(const WeaponSet& set, Ref<SceneObject> weapon, const char* name,
          const std::shared_ptr<eng::Material>& material, eng::Color spark1, eng::Color spark2,
          game::TumSilahlar w) {
    Ref<SceneObject> effect = SceneObject::Create(name, weapon->transform());
    // A slightly swollen see-through copy of the model around it.
    Ref<SceneObject> shell = SceneObject::Create("Parlama", effect->transform());
    shell->transform()->SetLocalPosition(Vec3(0.0f, 0.0f, 0.06f));
    // Thickness (x) grows most, because a thin blade scaled evenly would barely show a rim on its
    // flat side. Along z the scale and the shift combine: a tip at 0.65 lands at 0.65 * 1.1 + 0.06
    // = 0.775, while a grip at -0.3 moves only to -0.27, so the extra length goes to the tip.
    shell->transform()->SetLocalScale(Vec3(1.9f, 1.18f, 1.1f));
    shell->AddComponent<eng::MeshFilter>()->SetSharedMesh(set.mesh(w));
    shell->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);

    Ref<SceneObject> sparks = SceneObject::Create("Kivilcim", effect->transform());
    sparks->transform()->SetLocalPosition(Vec3(0.0f, 0.0f, 0.25f));
    auto p = sparks->AddComponent<eng::ParticleEffect>();
    p->looping = true;
    p->duration = 1.0f;
    p->rateOverTime = 45.0f;
    p->shape = eng::ParticleShape::Sphere;
    p->radius = 0.28f;
    p->lifetime = {0.25f, 0.5f};
    p->speed = {0.2f, 0.7f};
    p->size = {0.03f, 0.07f};
    p->colors = {spark1, spark2};
    p->endSizeScale = 0.2f;
    p->endAlpha = 0.0f;
    // At 45 sparks a second living at most 0.5 s, about 23 are alive at once, so this cap leaves
    // headroom; raise it along with the rate or lifetime.
    p->maxParticles = 60;
    effect->SetActive(false);
}

}  // namespace

WeaponSet WeaponSet::Build() {
    using Meshes = std::array<std::shared_ptr<eng::Mesh>, game::kSilahAdedi>;
    WeaponSet set;
    // The models never change (a change is made on a copy): made once per engine.
    set.meshes = eng::KeptValue<Meshes>::Get([] {
        Meshes meshes;
        for (int i = 0; i < game::kSilahAdedi; ++i) {
            meshes[static_cast<std::size_t>(i)] =
                WeaponModels::Mesh(static_cast<game::TumSilahlar>(i));
        }
        return meshes;
    });
    // Unlike the kept meshes, the three materials are created anew on each call, so changing one
    // stays within this set.
    set.body = std::make_shared<eng::Material>("silah", eng::Color(1.0f), eng::Shading::Toon);
    set.throwGlow = std::make_shared<eng::Material>(
        "tek atma parlamasi", eng::Color(1.0f, 0.62f, 0.15f, 0.42f), eng::Shading::Unlit);
    set.multiGlow = std::make_shared<eng::Material>(
        "coklu kesim parlamasi", eng::Color(0.95f, 0.35f, 1.0f, 0.42f), eng::Shading::Unlit);
    return set;
}

Ref<SceneObject> BuildWeaponObject(const WeaponSet& set, game::TumSilahlar weapon,
                                   Ref<eng::Transform> parent) {
    Ref<SceneObject> o = SceneObject::Create(game::SilahAdi(weapon), parent);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(set.mesh(weapon));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(set.body);
    auto outline = o->AddComponent<eng::MeshOutline>();
    outline->width = kOutlineWidth;
    // Order matters: the first glow becomes child 0 and the second child 1, so swapping the calls
    // swaps their indices.
    Glow(set, o, "TekAtmaEfekt", set.throwGlow, eng::Color(1.0f, 0.85f, 0.2f, 1.0f),
         eng::Color(1.0f, 0.4f, 0.05f, 1.0f), weapon);
    Glow(set, o, "CokluKesimEfekt", set.multiGlow, eng::Color(1.0f, 0.45f, 1.0f, 1.0f),
         eng::Color(0.4f, 0.8f, 1.0f, 1.0f), weapon);
    return o;
}

void BuildWeaponRack(const WeaponSet& set, Ref<eng::Transform> rack, game::TumSilahlar shown) {
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        const auto w = static_cast<game::TumSilahlar>(i);
        Ref<SceneObject> o = BuildWeaponObject(set, w, rack);
        // The outline is switched separately from the object, so activating a hidden weapon later
        // does not by itself bring its outline back.
        o->GetComponent<eng::MeshOutline>()->SetEnabled(w == shown);
        o->SetActive(w == shown);
    }
}

Ref<game::SilahSistem> BuildWeaponDisplay(const WeaponSet& set, Ref<eng::Transform> holder) {
    Ref<SceneObject> root = SceneObject::Create("SilahSistem", holder);
    Ref<SceneObject> rack = SceneObject::Create("Silahlar", root->transform());
    Ref<SceneObject> parked = SceneObject::Create("SecilmeyenSilahlar", root->transform());
    parked->SetActive(false);
    // The weapon shown here must match seciliSilah below, or the visible model and the recorded
    // selection would disagree.
    BuildWeaponRack(set, rack->transform(), game::TumSilahlar::Katana);
    Ref<game::SilahSistem> display = root->AddComponent<game::SilahSistem>();
    display->seciliSilah = game::TumSilahlar::Katana;
    display->silahlar = rack->transform();
    display->secilmeyenSilahlarParent = parked->transform();
    // Asked for last, once the rack is filled and the component knows its selection and both
    // parent nodes.
    display->seciliSilahObje = display->SilahDondur(display->seciliSilah);
    return display;
}

}  // namespace content
