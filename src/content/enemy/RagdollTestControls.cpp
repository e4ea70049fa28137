/*
 * Turns key presses into cuts and wake calls on the enemies of a test scene. A key press picks an
 * index, which is resolved to an enemy object; the part to cut is then found by name below it, and
 * the centre of its drawn mesh fixes where the cutting plane passes. An index with no enemy, a
 * part no longer found or a missing main camera ends the request with false instead of a cut.
 */
#include "content/enemy/RagdollTestControls.hpp"

#include <array>
#include <exception>

#include "cutting/Kesilme.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Transform.hpp"

namespace content {

namespace {

// Each name must match an object name in the enemy's hierarchy. The first four entries touch four
// different limbs, and the last four take the other segment of each, so LeftForeArm may already
// have gone with LeftArm when its turn comes.
constexpr std::array<const char*, 8> kLimbs = {"LeftArm",  "RightForeArm", "LeftUpLeg",  "RightLeg",
                                               "RightArm", "LeftForeArm",  "RightUpLeg", "LeftLeg"};

// The centre of what is drawn for a body part: its mesh child, or itself once cut down.
eng::Vec3 PartCenter(const eng::SceneObject& part) {
    if (eng::Ref<eng::MeshRenderer> r = part.GetComponent<eng::MeshRenderer>()) {
        return r->bounds().center;
    }
    // Relies on the prefab's child order, where a bone's mesh is child 0, as "kafa" is under
    // "Head".
    if (eng::Ref<eng::Transform> mesh = part.transform()->GetChild(0)) {
        if (eng::Ref<eng::MeshRenderer> r = mesh->gameObject()->GetComponent<eng::MeshRenderer>()) {
            return r->bounds().center;
        }
    }
    return part.transform()->position();
}

eng::Ref<eng::SceneObject> FindPart(const eng::SceneObject& root, const char* name) {
    for (const eng::Ref<eng::Transform>& t : root.GetComponentsInChildren<eng::Transform>(true)) {
        if (t->gameObject()->name() == name) return t->gameObject();
    }
    return {};
}

}  // namespace

// Selection is read before the actions, so pressing 2 and H in the same frame cuts the head of
// enemies[1].
void RagdollTestControls::Update() {
    const eng::Key pick[3] = {eng::Key::Num1, eng::Key::Num2, eng::Key::Num3};
    for (int i = 0; i < 3; ++i) {
        if (eng::Input::KeyDown(pick[i])) selected = i;
    }
    if (eng::Input::KeyDown(eng::Key::W)) Wake(selected);
    if (eng::Input::KeyDown(eng::Key::H)) CutHead(selected);
    if (eng::Input::KeyDown(eng::Key::T)) CutTorso(selected);
    if (eng::Input::KeyDown(eng::Key::L)) CutLimb(selected);
}

eng::Ref<eng::SceneObject> RagdollTestControls::Enemy(int enemy) const {
    if (enemy < 0 || enemy >= static_cast<int>(enemies.size())) return {};
    return enemies[static_cast<std::size_t>(enemy)];
}

void RagdollTestControls::Wake(int enemy) {
    if (eng::Ref<eng::SceneObject> e = Enemy(enemy)) {
        if (eng::Ref<game::RagdolKontrol> rk = e->GetComponent<game::RagdolKontrol>()) {
            rk->GecikmeliCanlan();
        }
    }
}

// The camera is the plane's third point, so the same part is cut at a different slant when the
// camera moves.
bool RagdollTestControls::CutThrough(eng::Ref<eng::SceneObject> part, eng::Vec3 point) {
    if (!part) return false;
    eng::Ref<eng::Camera> camera = eng::Camera::main();
    if (!camera) return false;
    const eng::Vec3 c = camera->transform()->position();
    return game::Kesilme::KesmeVoid(point, point + eng::kRight, c, part);
}

bool RagdollTestControls::CutHead(int enemy) {
    eng::Ref<eng::SceneObject> e = Enemy(enemy);
    if (!e) return false;
    eng::Ref<eng::SceneObject> head = FindPart(*e, "Head");
    return head && CutThrough(head, PartCenter(*head));
}

bool RagdollTestControls::CutTorso(int enemy) {
    eng::Ref<eng::SceneObject> e = Enemy(enemy);
    if (!e) return false;
    eng::Ref<eng::SceneObject> torso = FindPart(*e, "GovdeVeUzuv");
    return torso && CutThrough(torso, PartCenter(*torso));
}

bool RagdollTestControls::CutLimb(int enemy) {
    eng::Ref<eng::SceneObject> e = Enemy(enemy);
    if (!e) return false;
    for (std::size_t tries = 0; tries < kLimbs.size(); ++tries) {
        const char* name = kLimbs[static_cast<std::size_t>(nextLimb_) % kLimbs.size()];
        // Advances before the lookup, so a missing limb or a missed cut is not retried on the next
        // press. The index wraps from 7 to 0 and is shared by all enemies, so switching enemy
        // continues the round.
        nextLimb_ = (nextLimb_ + 1) % static_cast<int>(kLimbs.size());
        eng::Ref<eng::SceneObject> limb = FindPart(*e, name);
        if (!limb) continue;  // carried off by an earlier cut
        // A limb cut before is cut again through the piece it kept.
        eng::Ref<eng::SceneObject> target = limb;
        if (eng::Ref<eng::Transform> first = limb->transform()->GetChild(0)) {
            if (first->gameObject()->name() == "Kesildi") target = first->gameObject();
        }
        const bool cut = CutThrough(target, PartCenter(*target));
        eng::Log::Info(std::string("Ragdoll test: cut ") + name + (cut ? "" : " missed"));
        return cut;
    }
    return false;
}

}  // namespace content
