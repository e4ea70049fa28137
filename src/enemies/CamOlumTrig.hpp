#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class Body;
class ParticleEffect;
}  // namespace eng

namespace game {

// A body of the stage and its velocity at the moment the run was lost.
struct Rigidler {
    eng::Ref<eng::Body> rigid;
    eng::Vec3 hiz{0.0f};
};

// The player's death trigger: a box on a child of the camera. The first enemy to reach it
// ends the run, unless the shield is up. The box keeps its place in front of the camera's
// level (unpitched) pose and its world-aligned rotation, whatever the aim and the dashes do.
class CamOlumTrig : public eng::Component {
public:
    static eng::Ref<CamOlumTrig> ct;

    eng::Ref<eng::SceneObject> kamera;
    bool oldu = false;
    float timer = 0.0f;
    bool dusmanYavasla = false;
    std::vector<Rigidler> tumRigidler;
    bool kalkanVar = false;
    eng::Vec3 defaultColliderSize{1.0f};
    eng::Ref<eng::ParticleEffect> kalkanVurmaEfekt;
    eng::Ref<eng::SceneObject> carpanAdam;

    // Offset from the camera in the camera's level frame, taken on the first frame.
    eng::Vec3 dinlenmeKonumu{0.0f};

    // After the camera movers, so the box is placed where the camera ends the step.
    int ExecutionOrder() const override { return 100; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerStay(eng::Ref<eng::Collider> other) override;

    void KalkanFirlat(eng::Vec3 dusman);
    void RigidleriTopla();
    void DusmanlarCanlan();
    void VideoluRespawn();
    void NoThanksOlmus();

    // The camera's level frame: its heading without pitch or roll.
    static eng::Quat DuzYon(const eng::Transform& kamera);

private:
    eng::Sequence YavaslamaDurdur();
    eng::Sequence Olmus();
    void YerindeTut();
    void KiliciAyarla(bool acik);
};

}  // namespace game
