#pragma once

#include "content/sword/HandSword.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {
class HaliYap;
class JellyKesim;
class KesimPlane;
class Slerper;
class SlowMo;
}  // namespace game

namespace content {

// A small courtyard showing the sword and effect components at work: the hand-held sword with
// a box to slice on a pedestal, the drawn cut line, a jelly blob (tap it), a springy stretch, a
// water pool, a carpet of 10,000 small bodies that balls fall on, an orb on arcs between posts
// (Q or the ARC button) watched by three turning swords, panels put on two dummies (PANELS)
// and slow motion (SLOW-MO).
struct EffectsScene {
    eng::Ref<eng::SceneObject> camera;
    HandSword sword;
    eng::Ref<game::JellyKesim> jelly;
    eng::Ref<game::HaliYap> carpet;
    eng::Ref<game::Slerper> arc;
    eng::Ref<game::SlowMo> slowMo;
    eng::Ref<game::KesimPlane> panels;
    eng::Ref<eng::SceneObject> pedestal;
};

EffectsScene BuildEffectsScene();

}  // namespace content
