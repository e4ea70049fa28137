#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Collider;
class LineRenderer;
}  // namespace eng

namespace game {

// Draws the stroke while the finger is down and, on release, makes its own object's mesh and
// collider the same thin wedge the katana throw uses; reports what that wedge touches.
class KesimCizim : public eng::Component {
public:
    static constexpr float kCizimMesafe = 100.0f;
    static constexpr float kKalinlik = 0.01f;  // half the wedge's thickness

    eng::Ref<eng::LineRenderer> kanvasCizgi;

    void Start() override;
    void Update() override;
    void OnTriggerStay(eng::Ref<eng::Collider> other) override;

    // Read-only views for tests and tools.
    bool basiliDegil() const { return basilmiyor; }
    eng::Vec3 ilkHesap() const { return ilkHesapKonum; }
    eng::Vec3 ikinciHesap() const { return ikinciHesapKonum; }

private:
    void KamaKur();
    eng::Vec3 Isin(eng::Vec3 ekranNoktasi) const;

    eng::Vec3 ilkKonum{0.0f};
    eng::Vec3 ikinciKonum{0.0f};
    eng::Vec3 ilkHesapKonum{0.0f};
    eng::Vec3 ikinciHesapKonum{0.0f};
    eng::Ref<eng::LineRenderer> lr;
    eng::Ref<eng::SceneObject> kamera;
    bool calis = false;
    bool basilmiyor = true;
};

}  // namespace game
