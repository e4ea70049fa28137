/*
 * Builds an explosive drum and the blast it leaves behind. BarrelPrefab makes the meshes,
 * materials and effect prefab once, and its callback assembles a barrel from them, so barrels of
 * one prefab share their look. The callback also hands the blast numbers and the effect to
 * VarilBomba, which is the link between the two prefabs. Each effect layer starts from the common
 * Explosion recipe and then overrides part of it.
 */
#include "content/props/BarrelPrefab.hpp"

#include <memory>

#include "content/demo/ParticleRecipes.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "enemies/VarilBomba.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

constexpr float kRadius = 0.32f;
constexpr float kBlastRadius = 4.5f;
constexpr float kBlastForce = 2600.0f;

// Shared by the barrels of one prefab: altering a mesh or material in here alters each of them.
struct BarrelLook {
    std::shared_ptr<eng::Mesh> body, bands, mark;
    std::shared_ptr<eng::Material> red, steel, yellow;
};

// The body's first ring has the height of the top pole, which makes a flat lid at 0.93; the second
// climbs to 0.95 as the rim, and from there the rings descend. The last ring lies level with the
// bottom pole and closes the base flat.
std::shared_ptr<BarrelLook> MakeLook() {
    auto l = std::make_shared<BarrelLook>();
    const float h = kBarrelHeight;
    // A drum bulging a little at the middle, with a slightly sunken lid.
    l->body = MeshShapes::Revolve(h - 0.02f, 0.0f,
                                  {{h - 0.02f, kRadius - 0.03f, kRadius - 0.03f},
                                   {h, kRadius - 0.01f, kRadius - 0.01f},
                                   {h * 0.75f, kRadius + 0.005f, kRadius + 0.005f},
                                   {h * 0.5f, kRadius + 0.02f, kRadius + 0.02f},
                                   {h * 0.25f, kRadius + 0.005f, kRadius + 0.005f},
                                   {0.0f, kRadius - 0.01f, kRadius - 0.01f}},
                                  12);
    // A closed disc 0.05 tall, not a hollow hoop. Its radius of 0.35 exceeds the body's widest
    // 0.34, so only the edge shows around the side.
    auto band = [](float y) {
        return MeshShapes::Revolve(y + 0.025f, y - 0.025f,
                                   {{y + 0.025f, kRadius + 0.03f, kRadius + 0.03f},
                                    {y - 0.025f, kRadius + 0.03f, kRadius + 0.03f}},
                                   12);
    };
    // Without a sub-mesh list the three bands land in sub-mesh 0, so the single steel material
    // covers them.
    l->bands = MeshShapes::Merge({band(h * 0.3f), band(h * 0.7f), band(h - 0.01f)});
    // A yellow hazard diamond on the front.
    l->mark = MeshShapes::Merge({MeshShapes::Box({0.16f, 0.16f, 0.02f}, {0.0f, 0.0f, 0.0f})});
    l->red = std::make_shared<eng::Material>("varil", eng::Color(0.86f, 0.16f, 0.1f, 1.0f),
                                             eng::Shading::Toon);
    l->steel = std::make_shared<eng::Material>("varil bant", eng::Color(0.3f, 0.3f, 0.34f, 1.0f),
                                               eng::Shading::Toon);
    l->yellow = std::make_shared<eng::Material>("varil isaret", eng::Color(1.0f, 0.82f, 0.1f, 1.0f),
                                                eng::Shading::Toon);
    return l;
}

Ref<SceneObject> Part(const Ref<SceneObject>& parent, const char* name,
                      std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> material) {
    Ref<SceneObject> o = SceneObject::Create(name, parent->transform());
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

// The recipe call has to come first, since it would overwrite the values set here; fields not
// named below keep what it gave them. The negative gravity makes the smoke rise while it grows to
// 2.8 times its size and fades out.
void Smoke(eng::ParticleEffect& e) {
    ParticleRecipes::Explosion(e);
    e.bursts = {{0.05f, 26}};
    e.duration = 0.3f;
    e.speed = {0.8f, 2.2f};
    e.lifetime = {1.4f, 2.4f};
    e.size = {0.6f, 1.1f};
    e.drag = 1.5f;
    e.gravityModifier = -0.12f;
    e.endSizeScale = 2.8f;
    e.endColor = {0.18f, 0.17f, 0.17f, 0.0f};
    e.colors = {{0.32f, 0.3f, 0.3f, 0.85f}, {0.22f, 0.21f, 0.2f, 0.85f}};
}

// Small and fast, with full gravity, so the sparks arc and drop while shrinking to 0.4 of their
// size.
void Embers(eng::ParticleEffect& e) {
    ParticleRecipes::Explosion(e);
    e.bursts = {{0.0f, 50}};
    e.speed = {6.0f, 13.0f};
    e.lifetime = {0.6f, 1.3f};
    e.size = {0.05f, 0.11f};
    e.drag = 0.6f;
    e.gravityModifier = 1.0f;
    e.endSizeScale = 0.4f;
    e.endColor = {1.0f, 0.3f, 0.0f, 0.0f};
    e.colors = {{1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.6f, 0.1f, 1.0f}};
}

// Changes only burst, radius, size and speed; colours and fading stay as the shared recipe sets
// them.
void Fireball(eng::ParticleEffect& e) {
    ParticleRecipes::Explosion(e);
    e.bursts = {{0.0f, 70}};
    e.radius = 0.5f;
    e.size = {0.6f, 1.2f};
    e.speed = {3.0f, 8.0f};
}

// Gives each layer its own child object, as one ParticleEffect holds one set of settings. The
// recipe is a plain function pointer, so a lambda that captures something can't be passed.
Ref<eng::ParticleEffect> Effect(const Ref<SceneObject>& root, const char* name,
                                void (*recipe)(eng::ParticleEffect&)) {
    Ref<SceneObject> o = SceneObject::Create(name, root->transform());
    Ref<eng::ParticleEffect> e = o->AddComponent<eng::ParticleEffect>();
    recipe(*e);
    // Set after the recipe, so whatever the recipe chose, the layer starts by itself.
    e->playOnAwake = true;
    return e;
}

}  // namespace

eng::Prefab ExplosionEffectPrefab() {
    return eng::Prefab("PatlamaEfekti", [](Ref<SceneObject> root) {
        Effect(root, "Alev", Fireball);
        Effect(root, "Duman", Smoke);
        Effect(root, "Kivilcim", Embers);
    });
}

eng::Prefab BarrelPrefab() {
    // Made outside the callback on purpose: inside it, each barrel would get its own meshes and
    // materials. A second call of BarrelPrefab does make a second set.
    std::shared_ptr<BarrelLook> look = MakeLook();
    eng::Prefab effect = ExplosionEffectPrefab();
    return eng::Prefab("Varil", [look, effect](Ref<SceneObject> root) {
        root->SetName("Varil");
        Part(root, "govde", look->body, look->red);
        Part(root, "bantlar", look->bands, look->steel);
        Ref<SceneObject> mark = Part(root, "isaret", look->mark, look->yellow);
        // The front is -z. The plate is centred at z = -0.34, the body's widest radius, and is
        // 0.02 thick, so its face lies at -0.35, just clear of the drum.
        mark->transform()->SetLocalPosition(Vec3(0.0f, kBarrelHeight * 0.5f, -kRadius - 0.02f));
        // A 45 degree turn about z stands the square plate on its corner.
        mark->transform()->SetLocalRotation(eng::math::Euler(0.0f, 0.0f, 45.0f));
        Ref<eng::BoxCollider> box = root->AddComponent<eng::BoxCollider>();
        box->SetSize(Vec3(kRadius * 2.0f, kBarrelHeight, kRadius * 2.0f));
        // The root's origin is at the base, so the box is raised by half its height to span y = 0
        // to 0.95.
        box->SetCenter(Vec3(0.0f, kBarrelHeight * 0.5f, 0.0f));
        Ref<game::VarilBomba> bomba = root->AddComponent<game::VarilBomba>();
        bomba->etkiCapi = kBlastRadius;
        bomba->etkiGucu = kBlastForce;
        bomba->patlamaEfekti = effect;
    });
}

}  // namespace content
