#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

class KameraHareket;

// The hand-held sword: a press asks the stage camera for slow motion and a release for normal
// speed; in between the sword follows the finger inside a disc around `merkez`, pushed forward
// when centred, and a small marker points along the drag. The blade's own trigger does the
// cutting.
class KilicKontrol : public eng::Component {
public:
    static constexpr float kIsaretEsigi = 20.0f;  // pixels of drag before the marker turns

    eng::Ref<eng::SceneObject> kilic;
    eng::Ref<eng::SceneObject> merkez;
    eng::Ref<eng::SceneObject> kesimYonu;
    eng::Ref<KameraHareket> kameraHareket;
    float cap = 1.0f;
    float hassasiyet = 1.0f;
    float hareketHiz = 10.0f;
    float yukariCarpan = 1.0f;
    float asagiCarpan = 1.0f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Bas();

    // Read-only views for tests and tools.
    eng::Vec3 suruklemeKonumu() const { return position; }
    eng::Vec3 hedefKonum() const { return hedefPos; }

private:
    void Surukle();
    void ToparlamaVeAtama();

    eng::Vec3 position{0.0f};
    eng::Vec3 hedefPos{0.0f};
    eng::Vec2 bak1{0.0f};
    eng::Vec2 bak2{0.0f};
    eng::Vec2 ilkNokta{0.0f};
    eng::Vec2 ikinciNokta{0.0f};
};

}  // namespace game
