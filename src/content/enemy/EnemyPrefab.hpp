#pragma once

#include "content/enemy/ArmourPieces.hpp"
#include "platform/scene/Prefab.hpp"

namespace content {

// The enemy ragdoll. Severing, target selection and the enemy component find its parts by
// name, tag and child position, so this hierarchy is a contract (pinned by a test):
//
// [root] "Dusman"  tag "Rakip"   Body (pelvis), BoxCollider, RagdolKontrol, LookAtController,
//                                a second, larger BoxCollider switched on by LyingReach
//                                while the enemy lies, Zirhlar
//   [0] "LeftUpLeg"  "VucutRigid"  Body, SixAxisJoint -> root (RagdolKontrol::UylukSol),
//                                  CapsuleCollider
//         [0] "sol_bacak_ust"      thigh mesh (MeshFilter, MeshRenderer)
//         [1] "LeftLeg"  "VucutRigid"  Body, SixAxisJoint -> LeftUpLeg, CapsuleCollider
//               [0] "sol_bacak_eklem"  shin mesh
//               [1] "LeftFoot"     foot mesh, BoxCollider (part of the shin's body)
//   [1] "RightUpLeg" "VucutRigid"  as the left one (UylukSag); meshes "sag_bacak_ust",
//                                  "sag_bacak_eklem", foot "RightFoot"
//   [2] "GovdeVeUzuv" "VucutRigid" Body, SixAxisJoint -> root, ConstantForce, BoxCollider
//         [0] "govde"              torso mesh
//         [1] "UstGovde"           upper-body bone (moves with the torso)
//               [0] "LeftShoulder"
//                     [0] "LeftArm" "VucutRigid"  Body, LimbJoint -> GovdeVeUzuv, CapsuleCollider
//                           [0] "sol_kol_ust"     upper arm mesh
//                           [1] "LeftForeArm" "VucutRigid"  Body, LimbJoint -> LeftArm,
//                                                           CapsuleCollider
//                                 [0] "sol_kol_alt"   forearm mesh
//                                 [1] "LeftHand"      hand mesh
//               [1] "Neck"                 Body, LimbJoint -> GovdeVeUzuv, BoxCollider, neck mesh
//                     [0] "Head" "VucutRigid"  SphereCollider (part of the neck's body)
//                           [0] "kafa"        head mesh
//                           [1] "HeadTop"     hair mesh; carries a severed top of the head
//               [2] "RightShoulder"
//                     [0] "RightArm" ...  as the left arm; meshes "sag_kol_ust", "sag_kol_alt",
//                                         hand "RightHand"
//                                 [1] "RightHand"
//                                       [0] "Bicak"  silah1 (knife)
//                                       [1] "Bicak"  silah2 (cleaver)
//   [3] "kalca"                    pelvis mesh
//   [4] "Buz"                      ice shell (inactive), Animation growing it
//                                  (RagdolKontrol::buzObje)
//   [5] "BuzEfekt"                 two ParticleEffects: vapour and grains of the ice slow-down
//
// Each armoured part's mesh object carries its armour piece (inactive until worn; see
// ArmourPieces.hpp), and the root a Zirhlar that draws what is worn on the first frame.
//
// Mesh objects carry no collider of their own: the bone's collider is the body's shape, and a
// cut gives the pieces convex hulls. Body materials are toon materials named "toon 1 ..." so
// the death fade picks them up.

// Height of the root (pelvis centre) above the soles.
inline constexpr float kEnemyPelvisHeight = 1.0f;

// The enemy template. Instantiate it with its root at the feet's point plus
// (0, kEnemyPelvisHeight, 0); it faces its root's +z.
eng::Prefab EnemyPrefab(const EnemyArmour& armour = {});

}  // namespace content
