#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/RehineRenkSeti.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {
class AnimationClip;
}

namespace game {

class SilahSistem;
class OdulluReklamScript;
class MeshKontrol;

// The level scene's game controller: shared references, the start-up placement of the player,
// the praise and miss words, and the four power-ups.
class GameControl : public eng::Component {
public:
    // Wall clock of the last advert; starts at the epoch, so the first cool-down check passes.
    static std::chrono::system_clock::time_point reklamZamani;
    static std::shared_ptr<eng::Material> oluMaterialS;
    static std::shared_ptr<eng::Material> oluMaterial2;

    eng::Ref<SilahSistem> silahSistem;
    eng::Ref<OdulluReklamScript> odulluReklamScript;
    eng::Ref<eng::SceneObject> oyuncu;  // carries the main camera
    eng::Ref<MeshKontrol> meshKontrol;
    std::shared_ptr<eng::Material> oluMaterial;
    std::shared_ptr<eng::Material> oluMateriali2;

    static eng::Ref<GameControl> gc;

    std::shared_ptr<eng::AnimationClip> jellyDusmanKlip;
    std::shared_ptr<eng::AnimationClip> jellyBlokKlip;

    // The floating word: a text and an animation component on one object.
    eng::Ref<eng::SceneObject> bonusTextObje;
    std::vector<std::string> bonusTextList;  // at least one word

    int dusmanAltSinir = 0;
    eng::Prefab kesimPlaneSablon;
    std::vector<RehineRenkSeti> rehineRenkSetleri;
    std::vector<eng::Ref<eng::Transform>> rehineler;
    static eng::Ref<eng::Transform> rehine;

    static constexpr const char* kIskaKelime = "missed";

    void Awake() override;
    void Start() override;

    // A small cutting panel as a child of `t`; `p` tells the caller it was made.
    void PlaneUret(eng::Ref<eng::Transform> t, bool& p);

    void RewardWordCagir();
    void FailWordCagir();

    void Kalkan();
    void TekAtma();
    void CokluKesim();
    void EkstraPara();

private:
    bool KelimeOynuyor() const;
    void KelimeGoster(const std::string& kelime, eng::Color renk);
};

}  // namespace game
