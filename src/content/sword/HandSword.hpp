#pragma once

#include "platform/scene/SceneObject.hpp"

namespace game {
class KameraHareket;
class KesimTrig;
class KilicHareket;
class KilicKontrol;
class SilahSistem;
}  // namespace game

namespace content {

// The hand-held sword, added to the main camera's first child:
//
// [camera child 0]                 KilicKontrol (beside whatever that object already carries)
//   "Merkez"                       centre of the sword's reach
//   "ElKilic"                      the sword (kilic), turned so that its local x runs to the
//                                  screen's left, y into the screen and z up the screen
//     [0] "Bicak"                  the blade: trigger box on a kinematic body, KesimTrig,
//                                  KilicHareket turning it towards the marker
//       "Silahlar"                 the rack: the 27 weapon objects, each posed for the hand
//                                  (HandSwordPose), only the weapon in use active; a rack of
//                                  the scene's weapon display, so a switch in the shop shows here
//     [1] "KesimYonu"              the cut-direction marker
//
// The blade points along the drag on screen, leaning into the scene, so its plane holds the
// stroke and the view: it cuts the way the finger moves.
struct HandSword {
    eng::Ref<game::KilicKontrol> kilicKontrol;
    eng::Ref<eng::SceneObject> kilic;
    eng::Ref<eng::SceneObject> merkez;
    eng::Ref<eng::SceneObject> kesimYonu;
    eng::Ref<eng::SceneObject> bicak;
    eng::Ref<game::KesimTrig> kesimTrig;
    eng::Ref<game::KilicHareket> donus;
    eng::Ref<eng::Transform> silahlar;        // the rack under the blade
    eng::Ref<game::SilahSistem> silahSistem;  // the display it follows; none in a scene
                                              // without one (the stored weapon shows)
};

// Adds the sword under `kamera`'s first child (made when there is none), asking `kameraHareket`
// for slow motion. Its rack follows the game controller's weapon display (or the scene's first
// one), so build the rest of the scene first.
HandSword AttachHandSword(eng::Ref<eng::SceneObject> kamera,
                          eng::Ref<game::KameraHareket> kameraHareket);

// The same on the scene's main camera and its stage camera; an empty result (with a log line)
// when the scene has no main camera.
HandSword AttachHandSwordToMainCamera();

}  // namespace content
