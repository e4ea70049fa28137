#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

class CamOlumTrig;

// Dashes the camera rig after the katana: glides to a point short of the target in slow
// motion, waits for the stroke to end, glides back. The death trigger and the shield stay put
// in the world while the rig is away.
class KameraTakip : public eng::Component {
public:
    float hiz = 2.0f;
    float timeScale = 0.5f;
    eng::Vec3 gidilecekKonum{0.0f};
    eng::Vec3 donulecekKonum{0.0f};
    eng::Ref<eng::SceneObject> kalkan;
    eng::Vec3 kalkanKonum{0.0f};
    eng::Ref<eng::SceneObject> olumTrig;
    bool hareketHalinde = false;
    bool geriDonuyor = false;
    bool kalkanAc = false;
    bool geriDonmeBasla = false;
    eng::Ref<CamOlumTrig> camOlum;

    void Awake() override;
    void Start() override;
    void Update() override;

    void HareketeBasla(eng::Vec3 dusmanKonum, float yakinlasmaMesafe);
    void HizliGeriBasla();
    void OyunuYavaslat();

    // The stage moves on while the rig is away: the dash ends where the rig stands, so the
    // travel to the next stop starts from there.
    void YolaBirak();

private:
    eng::Vec3 position() const;
    void SetPosition(eng::Vec3 konum);
    void HareketBitti();
    void NormalHiz();
};

}  // namespace game
