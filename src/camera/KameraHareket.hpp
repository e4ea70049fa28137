#pragma once

#include <memory>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class TrailRenderer;
}

namespace game {

class BakmaKodu;
class CamJump;
class CamJumpKontrol;
class CamOlumTrig;

enum class HareketDurumu { bosta = 0, ileriHareket = 1, geriHareket = 2 };

// The stage camera: glides up to the enemy nearest the stage centre and keeps facing it, hands
// over to the stage controller when the gang is gone, and owns the slow-motion switch used
// while the player aims (with a matching torque on every nearby living enemy).
class KameraHareket : public eng::Component {
public:
    using DusmanListesi = std::vector<eng::Ref<eng::SceneObject>>;

    static eng::Ref<KameraHareket> kh;

    eng::Ref<eng::SceneObject> lineRenderer;
    std::vector<eng::Ref<eng::TrailRenderer>> lrList;
    eng::Ref<BakmaKodu> bakmaKodu;
    eng::Ref<CamJump> camJump;
    eng::Ref<CamJumpKontrol> kontrol;
    eng::Ref<eng::SceneObject> kamera;
    eng::Ref<CamOlumTrig> ct;
    // The nearby enemies: the aim's target list (the gang's own list).
    std::shared_ptr<DusmanListesi> yakindakiler = std::make_shared<DusmanListesi>();
    eng::Ref<eng::SceneObject> hedef;
    eng::Ref<eng::SceneObject> hedefVar;
    eng::Ref<eng::SceneObject> merkez;
    HareketDurumu hareketDurumu = HareketDurumu::bosta;
    eng::Vec3 yakinKonumArti{0.0f, 1.0f, -2.5f};
    eng::Vec3 hedefKonum{0.0f};
    float timeScale = 0.3f;
    float yakindakiUzaklik = 2.0f;
    float bakisHizi = 2.0f;
    bool yakinCekim = false;
    // Arriving at a new place: the fast approach. The first stage is a new place too.
    bool yeniMekan = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void YaklasmaBasla();
    void OyunuYavaslat();
    void OyunNormalHiz();
    void EnYakinKontrol();
    eng::Vec3 KonumCevir(const eng::SceneObject& hedefObje) const;
    void YaklasmaBitis();

private:
    void GeriHareketBitti();
    void AdamlaraKuvvetAta(float carpan);
    bool Listede(const eng::Ref<eng::SceneObject>& o) const;
    void CizgiGoster(bool goster);
};

}  // namespace game
