#pragma once

#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class Collider;
class ParticleEffect;
}  // namespace eng

namespace game {

// The finish building at the last stop of a level. When the camera's player object enters its
// trigger the level is won: the advancing stops, the optional coin chest pays out, confetti
// plays, the progress bar fills, the win screen opens and the freed hostages run out.
class FinishBina : public eng::Component {
public:
    static eng::Ref<FinishBina> fb;

    static constexpr int kSandikParasi = 300;

    eng::Ref<eng::SceneObject> finishModeli;
    eng::Ref<eng::SceneObject> konfeti;  // its first two children carry the confetti
    eng::Ref<eng::SceneObject> sandik;   // the coin chest, inactive until the bonus is taken
    std::vector<eng::Ref<eng::Transform>> salSoketList;
    eng::Ref<eng::Transform> rehineBaslangicSoketi;
    eng::Ref<eng::Transform> iskeleSonuSoketi;
    bool rehinelerSerbest = false;
    bool sandikVar = false;
    float sandikAcmaSuresi = 2.5f;
    eng::Ref<eng::ParticleEffect> paraFiskirmaEfekt;
    eng::Ref<eng::ParticleEffect> gunesEfekt;
    bool finisheGirildi = false;

    void Start() override;
    void OnTriggerEnter(eng::Ref<eng::Collider> other) override;

    // Extra-coins power-up: the chest waits at the finish.
    void SandikBonus();
    void Finish();
    void RehineSalici();

    // Takes the first free seat; none when every seat is taken.
    static eng::Ref<eng::Transform> SoketAl();

private:
    eng::Sequence DurdurmaSirasi();
    eng::Sequence SandikSirasi();
    eng::Sequence SerbestBirakma(float aralik);
    void HedefAyarla(eng::Ref<eng::SceneObject> hedef);

    eng::Ref<eng::SceneObject> kamera_;  // the camera whose player object entered
};

}  // namespace game
