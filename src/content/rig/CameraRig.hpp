#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Camera;
}

namespace game {
class BakmaKodu;
class CamJump;
class CamJumpKontrol;
class CamOlumTrig;
class KameraHareket;
class KameraTakip;
class KatanaHareket;
class MeshKontrol;
class SilahSistem;
}  // namespace game

namespace content {

// The player's camera rig and the katana that flies from it:
//
// "Oyuncu"                       the player rig (GameControl::oyuncu)
//   "Main Camera" "MainCamera"   Camera, CamJump, CamJumpKontrol, KameraTakip, BakmaKodu,
//                                KameraHareket
//     [0] "KatanaKontrol"        KatanaHareket, LineRenderer (the stroke line)
//     [1] "KatanaDinlenme"       the katana's rest point, low right in view
//     [2] "OlumTrig"             trigger box, CamOlumTrig (the player's death trigger), its
//                                shield-hit sparks
//     [3] "Kalkan"               the shield, inactive; [0] its mesh, which takes the collider
//                                when the shield is thrown
//     [4] "Player" tag "Player"  a small trigger ball on a kinematic body: what the finish
//                                building's trigger sees
// "Katana"                       the thrown blade, moved in world space; KatanaTrigger with a
//                                trigger box on a kinematic body; children "SilahSistem" (the
//                                weapon display showing the weapon in use), "KatanaIz" and
//                                "MultiDashIz" (the trails, inactive between strokes)
// "KesimKamasi"                  the cutting wedge, inactive: MeshFilter, trigger MeshCollider,
//                                kinematic Body, MeshKontrol
struct CameraRig {
    eng::Ref<eng::SceneObject> oyuncu;
    eng::Ref<eng::SceneObject> kamera;
    eng::Ref<eng::Camera> camera;
    eng::Ref<game::CamJump> camJump;
    eng::Ref<game::CamJumpKontrol> kontrol;
    eng::Ref<game::KameraTakip> kameraTakip;
    eng::Ref<game::BakmaKodu> bakma;
    eng::Ref<game::KameraHareket> kameraHareket;
    eng::Ref<game::KatanaHareket> katanaHareket;
    eng::Ref<eng::SceneObject> katana;
    eng::Ref<eng::SceneObject> dinlenme;
    eng::Ref<eng::SceneObject> olumTrig;
    eng::Ref<game::CamOlumTrig> camOlum;
    eng::Ref<eng::SceneObject> kalkan;
    eng::Ref<eng::SceneObject> player;
    eng::Ref<eng::SceneObject> kama;
    eng::Ref<game::MeshKontrol> meshKontrol;
    eng::Ref<game::SilahSistem> silahSistem;  // under the katana: the weapon in use flies
};

// Builds the rig with the camera at `position` looking along `forward`, in the current scene.
CameraRig BuildCameraRig(eng::Vec3 position, eng::Vec3 forward = eng::kForward);

// The blood spray left where the thrown katana touches a body part.
eng::Prefab BloodEffectPrefab();

}  // namespace content
