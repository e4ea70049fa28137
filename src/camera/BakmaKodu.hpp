#pragma once

#include <memory>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Sequence.hpp"

namespace game {

// Where the camera looks: the nearest enemy of the current gang, an exploding barrel, or the
// point the dash camera hands over. Also turns the shield toward the target. All turning runs
// on real frame time, so it keeps its pace in slow motion.
class BakmaKodu : public eng::Component {
public:
    using HedefListesi = std::vector<eng::Ref<eng::SceneObject>>;

    static eng::Ref<BakmaKodu> bakma;
    // Seconds of game time the camera watches a blast before it turns back to the gang.
    static constexpr float kVarilBakisSuresi = 1.5f;

    eng::Ref<eng::SceneObject> kalkan;
    eng::Ref<eng::SceneObject> m_Target;
    eng::Ref<eng::SceneObject> m_m_Target;
    float m_Speed = 3.0f;
    float kalkanHiz = 5.0f;
    // The current gang's own list (shared, so it shrinks as enemies die).
    std::shared_ptr<HedefListesi> targetList = std::make_shared<HedefListesi>();
    bool kameraHareketEdiyor = false;
    float beklemeSuresi = 1.0f;
    eng::Vec3 lTargetDir{0.0f};
    eng::Vec3 varil{0.0f};
    bool varileBak = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void EnYakinKontrol();
    eng::Sequence RagdolldanHaber(eng::Ref<eng::SceneObject> adam);
    void VarileBak(eng::Vec3 varilKonum);

    // Writing stores the look direction from the camera; reading always gives zero.
    eng::Vec3 bakilacakKonum() const { return eng::Vec3(0.0f); }
    void SetBakilacakKonum(eng::Vec3 konum);

private:
    // Steps 2 and 4 of the search: pick the nearest entry without waking it.
    void EnYakiniBul();
    eng::Sequence PeriyodikArama();
    eng::Sequence VariliBirak(int bakis);
    void Dondur(eng::Transform& t, eng::Vec3 yon, float hiz) const;

    int varilBakisi_ = 0;  // blasts looked at so far: only the last one's timer ends the look
};

}  // namespace game
