/*
 * Builds the finish building in two layers. The fixed geometry, made of the file's parts plus
 * arch, pier and raft, goes through a batch into BuildingLooks as for other buildings, always
 * unturned. What the finish controls while the game runs is made anew at each placement: the
 * trigger, confetti, chest and the sockets for pier and seats. All of it is handed to the
 * FinishBina on the trigger object, which therefore has to be created before the pieces that are
 * stored in it.
 */
#include "content/levels/FinishPrefab.hpp"

#include <cmath>

#include "content/demo/ParticleRecipes.hpp"
#include "content/levels/BuildingLooks.hpp"
#include "content/levels/BuildingPrefab.hpp"
#include "content/levels/MeshBatch.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "levels/BinaUretim.hpp"
#include "levels/FinishBina.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// Makes an empty child at a place given in the parent's space.
Ref<SceneObject> Node(Ref<SceneObject> parent, const std::string& name, Vec3 at) {
    Ref<SceneObject> o = SceneObject::Create(name, parent->transform());
    o->transform()->SetLocalPosition(at);
    return o;
}

// A node with a mesh and a material but no collider, so the chest built from these does not block
// anything.
Ref<SceneObject> Shape(Ref<SceneObject> parent, const std::string& name, Vec3 at,
                       std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> m) {
    Ref<SceneObject> o = Node(parent, name, at);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(m));
    return o;
}

// A checkered arch over the roof: the thing the camera looks at once the level is won.
void Arch(MeshBatch& batch, Vec3 at) {
    // The given place is the middle of the arch's foot; the posts stand 4.5 to either side.
    const float w = 9.0f;
    const float h = 6.5f;
    for (float s : {-1.0f, 1.0f}) {
        batch.Box(at + Vec3(s * w * 0.5f, h * 0.5f, 0), Vec3(0.7f, h, 0.7f), "trim");
        batch.Box(at + Vec3(s * w * 0.5f, h + 1.3f, 0), Vec3(0.12f, 2.6f, 0.12f), "metal");
        // The shift of 0.6 is half the flag's width, so its inner edge meets the pole and it flies
        // outwards on both sides. Its top is level with the pole's at 9.1.
        batch.Box(at + Vec3(s * w * 0.5f + s * 0.6f, h + 2.2f, 0), Vec3(1.2f, 0.8f, 0.05f),
                  "signRed");
    }
    const int columns = 12;
    const float cell = w / columns;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Cells are 9 / 12 = 0.75 wide and square. The two rows have their centres at heights
            // 6.05 and 5.3, just under the gold bar.
            const Vec3 center = at + Vec3(-w * 0.5f + cell * (c + 0.5f), h - 0.45f - r * cell, 0);
            batch.Box(center, Vec3(cell, cell, 0.3f), (r + c) % 2 ? "tar" : "trim");
        }
    }
    batch.Box(at + Vec3(0, h + 0.15f, 0), Vec3(w + 0.7f, 0.3f, 0.5f), "gold");
}

std::shared_ptr<AnimationClip> ChestOpen() {
    auto c = AnimationClip::Create("SandikAcil");
    c->SetCurve("Kapak", "localEulerAngles.x",
                AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, -110.0f));
    c->SetCurve("", "localScale.x", AnimationCurve({{0, 1}, {0.15f, 1.2f}, {0.35f, 1}}));
    c->SetCurve("", "localScale.y", AnimationCurve({{0, 1}, {0.15f, 0.8f}, {0.35f, 1}}));
    c->SetCurve("", "localScale.z", AnimationCurve({{0, 1}, {0.15f, 1.2f}, {0.35f, 1}}));
    return c;
}

// Swells to 1.15 at time 0.12 before going down to nothing at 0.45, with the same curve on all
// axes so that the shape keeps its proportions.
std::shared_ptr<AnimationClip> ShrinkAway() {
    auto c = AnimationClip::Create("KuculerekYokOlma");
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"}) {
        c->SetCurve("", axis, AnimationCurve({{0, 1}, {0.12f, 1.15f}, {0.45f, 0}}));
    }
    return c;
}

// Set to loop but not to start by itself. At 14 puffs a second living 0.8 to 1.4 seconds, about 11
// to 20 are in the air at once.
void Glow(eng::ParticleEffect& e) {
    e.playOnAwake = false;
    e.looping = true;
    e.duration = 1.0f;
    e.rateOverTime = 14.0f;
    e.shape = eng::ParticleShape::Sphere;
    e.radius = 0.9f;
    e.speed = {0.1f, 0.4f};
    e.lifetime = {0.8f, 1.4f};
    e.size = {0.6f, 1.1f};
    e.endSizeScale = 1.6f;
    e.endAlpha = 0.0f;
    e.colors = {{1.0f, 0.85f, 0.3f, 0.7f}, {1.0f, 0.95f, 0.6f, 0.6f}};
    e.look = eng::BillboardLook::Soft;
    e.blend = eng::BlendMode::Additive;
}

// Builds the chest with its clips and effects, stores both effects in the given FinishBina and
// returns the chest for the caller to store.
Ref<SceneObject> Chest(Ref<SceneObject> root, Vec3 at, LevelPalette& palette,
                       Ref<game::FinishBina> fb) {
    Ref<SceneObject> sandik = Node(root, "Sandik", at);
    Shape(sandik, "Govde", Vec3(0, 0.45f, 0), MeshShapes::Box(Vec3(1.6f, 0.9f, 1.0f)),
          palette.Get("wood"));
    Shape(sandik, "Kusak", Vec3(0, 0.45f, 0), MeshShapes::Box(Vec3(1.66f, 0.2f, 1.06f)),
          palette.Get("gold"));
    // The lid's node sits on the upper back edge of the body and acts as the hinge. Its meshes are
    // shifted by -0.5 in z to lie over the chest, so turning the node opens the lid instead of
    // spinning it about its middle.
    Ref<SceneObject> kapak = Node(sandik, "Kapak", Vec3(0, 0.9f, 0.5f));
    Shape(kapak, "KapakMesh", Vec3(0, 0.18f, -0.5f), MeshShapes::Box(Vec3(1.64f, 0.36f, 1.04f)),
          palette.Get("wood"));
    // Hangs on the lid's node, so the lock swings up with the lid.
    Shape(kapak, "Kilit", Vec3(0, 0.1f, -1.03f), MeshShapes::Box(Vec3(0.3f, 0.34f, 0.08f)),
          palette.Get("gold"));
    Ref<eng::Animation> anim = sandik->AddComponent<eng::Animation>();
    anim->playAutomatically = false;
    auto open = ChestOpen();
    anim->AddClip(open);
    anim->AddClip(ShrinkAway());
    // Opening is the default clip; the shrinking one has to be asked for by name.
    anim->SetClip(open);

    Ref<SceneObject> fiskirma = Node(sandik, "ParaFiskirma", Vec3(0, 1.0f, 0));
    Ref<eng::ParticleEffect> para = fiskirma->AddComponent<eng::ParticleEffect>();
    ParticleRecipes::CoinFountain(*para);
    // Set after the recipe so that this value is the one that holds.
    para->looping = true;
    Ref<SceneObject> gunes = Node(sandik, "Parilti", Vec3(0, 0.6f, 0));
    Ref<eng::ParticleEffect> parilti = gunes->AddComponent<eng::ParticleEffect>();
    Glow(*parilti);
    fb->paraFiskirmaEfekt = para;
    fb->gunesEfekt = parilti;
    // Switched off last, once the parts, clips and effects are in place.
    sandik->SetActive(false);
    return sandik;
}

// Lays planks from a to b. The length is measured on the ground only, while each plank takes its
// height from the line between the ends, so a sloping pier goes in flat steps.
void Pier(MeshBatch& batch, Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    // Gives 0 degrees for a pier along +z and 90 along +x, so a plank's z side runs along the
    // pier. The factor turns radians into degrees.
    const float yaw = std::atan2(d.x, d.z) * 57.29578f;
    // A length of 7 gives 11 planks, each 0.54 deep after the 85% that leaves gaps between them.
    // Even a very short pier gets two.
    const int planks = std::max(2, static_cast<int>(length / 0.6f));
    const eng::Quat q = eng::math::Euler(0.0f, yaw, 0.0f);
    for (int i = 0; i < planks; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(planks);
        const Vec3 c = a + d * t - Vec3(0, 0.1f, 0);
        batch.Box(c, Vec3(1.8f, 0.12f, length / planks * 0.85f), i % 3 ? "wood" : "sand", yaw);
    }
    // Posts stand at every third plank boundary, starting at a: with 11 planks at 0, 3, 6 and 9.
    // The far end gets a pair only when the number of planks divides by 3.
    for (int i = 0; i <= planks; i += 3) {
        const float t = static_cast<float>(i) / static_cast<float>(planks);
        for (float s : {-1.0f, 1.0f}) {
            // The rotation carries the sideways offset, so the posts follow the pier's edges in
            // any direction. This one reaches 1.2 below the line and the next 0.9 above it.
            batch.Box(a + d * t + q * Vec3(s * 0.95f, -0.6f, 0), Vec3(0.2f, 1.2f, 0.2f),
                      "darkBrick");
            batch.Box(a + d * t + q * Vec3(s * 0.95f, 0.45f, 0), Vec3(0.1f, 0.9f, 0.1f), "wood");
        }
    }
}

// Sizes the raft from the box around its seats, so it needs at least one seat to start from.
void Raft(MeshBatch& batch, const std::vector<Vec3>& seats) {
    Vec3 min = seats.front();
    Vec3 max = seats.front();
    for (const Vec3& s : seats) {
        min = glm::min(min, s);
        max = glm::max(max, s);
    }
    const Vec3 center = (min + max) * 0.5f;
    // Leaves a margin of 1 around the outermost seats, so a single seat still gets a raft of 2 by
    // 2.
    const Vec3 size = max - min + Vec3(2.0f, 0.0f, 2.0f);
    // Logs side by side under the seats.
    const int logs = std::max(3, static_cast<int>(size.x / 0.55f));
    for (int i = 0; i < logs; ++i) {
        // Spreads the logs evenly over the width: seats from x -1 to 1 give a width of 4 and 7
        // logs, the first at -1.71. They are about 0.57 apart and 0.52 thick, which leaves narrow
        // gaps.
        const float x = min.x - 1.0f + size.x * (static_cast<float>(i) + 0.5f) / logs;
        batch.Add(MeshShapes::Capsule(0.26f, size.z, 2, Vec3(0.0f), 8, 1), i % 2 ? "wood" : "rust",
                  Vec3(x, center.y - 0.3f, center.z));
    }
    for (const Vec3& s : seats)
        batch.Box(s + Vec3(0, -0.05f, 0), Vec3(0.7f, 0.1f, 0.7f), "signRed");
}

}  // namespace

eng::Prefab FinishPrefab(std::shared_ptr<const BuildingData> data,
                         std::shared_ptr<LevelPalette> palette) {
    return eng::Prefab(data->name, [data, palette](Ref<SceneObject> root) {
        // The data must have its finish part set; it is read here without a check.
        const FinishData& f = *data->finish;
        // As a building's: the look's boxes are gathered only the first time it is placed.
        BuildingLooks& looks = BuildingLooks::Get();
        const MeshBatch::Look* kept = looks.Find(*data, false);
        MeshBatch batch(kept == nullptr);
        for (const PartData& p : data->parts) {
            BuildPart(p, data->style, false, batch, root, *palette);
        }
        if (kept == nullptr) {
            // These three only add to the batch and make no colliders or objects, so nothing is
            // lost by skipping them when the look is already kept.
            Arch(batch, f.model);
            Pier(batch, f.pierStart, f.pierEnd);
            Raft(batch, f.seats);
            looks.Keep(*data, false, batch.Merged());
            kept = looks.Find(*data, false);
        }
        MeshBatch::Show(*kept, "Gorunum", root->transform(), *palette);

        Ref<game::BinaUretim> bina = root->AddComponent<game::BinaUretim>();
        for (const StopData& s : data->stops) {
            Ref<SceneObject> durak = Node(root, "Durak " + s.id, s.at);
            if (s.jumpPad) durak->SetTag("Ziplangac");
            bina->kameraPozisyonListesi.push_back(durak->transform());
        }

        Ref<SceneObject> tetik = Node(root, "FinishTetik", f.trigger.at);
        Ref<eng::BoxCollider> kutu = tetik->AddComponent<eng::BoxCollider>();
        kutu->SetSize(f.trigger.size);
        kutu->SetTrigger(true);
        // Sits on the same object as the trigger collider.
        Ref<game::FinishBina> fb = tetik->AddComponent<game::FinishBina>();
        fb->sandikAcmaSuresi = f.chestSeconds;
        // An empty node 4 above the arch's foot, inside the opening of the 6.5 high arch.
        fb->finishModeli = Node(root, "FinishModeli", f.model + Vec3(0, 4.0f, 0));

        Ref<SceneObject> konfeti = Node(root, "Konfeti", f.model);
        for (const Vec3& at : f.confetti) {
            // The parent already stands at the arch, so its place is subtracted to bring the
            // cannon out where the data puts it.
            Ref<SceneObject> top = Node(konfeti, "KonfetiTopu", at - f.model);
            Ref<eng::ParticleEffect> e = top->AddComponent<eng::ParticleEffect>();
            ParticleRecipes::Confetti(*e);
            // Two bursts, 220 pieces at once and 160 more at 0.35, both within the duration of
            // 0.8. These settings follow the recipe and replace its values.
            e->bursts = {{0.0f, 220}, {0.35f, 160}};
            e->duration = 0.8f;
            e->speed = {10.0f, 17.0f};
            e->size = {0.35f, 0.6f};
            e->lifetime = {3.0f, 4.5f};
            // Cannons lean inwards over the arch: one at a larger x than the arch shoots towards
            // -x, the others towards +x.
            e->direction = glm::normalize(Vec3(at.x > f.model.x ? -0.35f : 0.35f, 1.0f, -0.2f));
        }
        fb->konfeti = konfeti;
        // Chest also writes the two effects into fb.
        fb->sandik = Chest(root, f.chest, *palette, fb);
        fb->rehineBaslangicSoketi = Node(root, "RehineBaslangic", f.pierStart)->transform();
        fb->iskeleSonuSoketi = Node(root, "IskeleSonu", f.pierEnd)->transform();
        for (std::size_t i = 0; i < f.seats.size(); ++i) {
            // Sockets keep the order of the seats in the data; only the names count from 1.
            fb->salSoketList.push_back(
                Node(root, "Koltuk " + std::to_string(i + 1), f.seats[i])->transform());
        }
    });
}

}  // namespace content
