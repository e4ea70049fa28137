#pragma once

#include <memory>
#include <vector>

#include "content/levels/LevelPalette.hpp"
#include "core/RehineRenkSeti.hpp"
#include "platform/scene/Prefab.hpp"

namespace content {

// The hostage: a small figure with its feet at the root, a help sign over its head, and an
// animation state machine whose "Win", "Kos", "Zipla" and "Oturma" parameters move it from
// standing tied up to cheering, running, jumping and sitting.
//
// "Rehine"                 Rehine, Animator; the clips find the pivots by these names:
//   "Kalca"                hips pivot (moves up and down in the clips)
//     "Govde"              torso (giysiMat1), with "Kafa" (head, "Sac": sacMat), and the arm
//                          pivots "SolKol", "SagKol" at the shoulders (right sleeve: giysiMat2)
//     "SolBacak", "SagBacak"  leg pivots at the hips (right shoe: giysiMat3)
//   "Tabela"               the help sign (Rehine::canvas)
eng::Prefab HostagePrefab(LevelPalette& palette);

// Clothes and hair the hostages draw from (the game controller's rehineRenkSetleri).
std::vector<game::RehineRenkSeti> HostageColourSets();

}  // namespace content
