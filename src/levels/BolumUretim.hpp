#pragma once

#include <memory>
#include <string>
#include <vector>

#include "camera/CamJumpKontrol.hpp"
#include "levels/BolumIndisSeti.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

// Assembles the level on its first frame from the stored level number: a start building, one to
// three fighting buildings cloned from the templates, and the finish building in a row along z.
class BolumUretim : public eng::Component {
public:
    // Runs before the stage controller reads stop 0.
    static constexpr int kExecutionOrder = -100;

    static std::string bolumIsim;
    static int bolumDiff;
    static int dusmanAdet;

    std::shared_ptr<DurakListesi> kameraPozisyonlariListesi = std::make_shared<DurakListesi>();
    std::vector<BolumIndisSeti> bolumIndisSetleri;
    int uretilecekBinaAdet = 3;
    std::vector<eng::Prefab> binalarSablonListesi;
    eng::Prefab baslangicBinasiSablon;
    eng::Prefab bitisBinasiSablon;
    eng::Prefab birinciBolumBinasi;
    int binalarArasiMesafe = 80;

    void Start() override;
    int ExecutionOrder() const override { return kExecutionOrder; }

    // Builds the level for stored level `level` (Start does this with the stored "Level").
    void BolumKur(int level);

    void TekliBinaUret(int indis);
    void IkiliBinaUret(int ilkIndis, int ikinciIndis);
    void BinalariUret(const BolumIndisSeti& bis);
    void IlkBolumUret();
    void BinaUret(int sira, int indis, bool son);

private:
    void BaslangicBinasiUret();
    void BitisBinasiUret(float z);
    void DuraklariEkle(eng::Ref<eng::SceneObject> bina, bool yalnizIlk);
};

}  // namespace game
