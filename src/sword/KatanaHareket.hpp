#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class LineRenderer;
}

namespace game {

class KameraTakip;

// One swipe, one katana throw. The stroke's two ends are projected into the world; a thin
// wedge through them and the camera collects what the stroke touches for 0.1 s, the target
// selection calls back with the move, and the katana flies out to the first point, across to
// the second (the cutting stroke) and back to its rest point.
class KatanaHareket : public eng::Component {
public:
    static constexpr float kKisaCizgi = 50.0f;   // pixels: a stroke this short throws nothing
    static constexpr float kUzunCizgi = 100.0f;  // pixels: longer strokes keep their ends

    static eng::Ref<KatanaHareket> kt;
    static eng::Vec3 ilkKonum;
    static eng::Vec3 ikinciKonum;
    static eng::Vec3 KatanaHedefKonum;
    static eng::Vec3 KatanaHedefKonum2;
    static float cizimMesafe;

    float timeIlk = 12.0f;
    float timeOrta = 10.0f;
    float timeSon = 6.0f;
    float hareketTolerans = 0.5f;
    eng::Ref<eng::SceneObject> KatanaObje;
    std::vector<eng::Ref<eng::SceneObject>> katanaTrail;
    std::vector<eng::Ref<eng::SceneObject>> multiDashTrail;
    eng::Ref<eng::SceneObject> KatanaBaslangicKonum;
    eng::Ref<eng::SceneObject> plane;
    bool hareket = false;
    bool yeniHareketIzin = false;
    eng::Color lineColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void KilicinHareketineBasla(eng::Vec3 kesilecekDusmanKonum, bool EngelVar,
                                float yakinlasmaMesafe);

    // Read-only views for tests and tools.
    bool ilkAsama() const { return ilk; }
    bool ortaAsama() const { return orta; }
    bool sonAsama() const { return son; }
    bool cizgiAcik() const { return ilkTikYapildi; }
    // The rig has arrived at its stop: the gate a stroke passes.
    bool Ziplandi() const;
    eng::Vec3 hizlar() const { return {timeIlk, timeOrta, timeSon}; }
    eng::Vec3 kurulumHizlari() const { return hizDegerleri; }

private:
    void CizgiIsle();
    void AsamaKontrol();
    void PlaneAyarla();
    void PanelKapamaVoid();
    void TrailAc(bool ac);
    void MultiDashAc(bool ac);
    void IzleriAc(bool ac);
    bool CokluKesimModu() const;
    KameraTakip* Takip() const;
    void DinlenmeyeKoy();
    eng::Vec3 KameraKonum() const;
    eng::Vec3 IsinYonu(eng::Vec3 ekranNoktasi) const;
    eng::Vec3 DinlenmeKonum() const;

    eng::Ref<eng::SceneObject> kamera;
    eng::Vec3 katanaBakisNoktasi{0.0f};
    eng::Vec3 hizDegerleri{0.0f};
    float katanaKesimAcisi = 0.0f;
    eng::Vec3 katanaPos{0.0f};
    bool ilk = false;
    bool orta = false;
    bool son = false;
    bool ilkTikYapildi = false;
    eng::Vec3 katanaBaslangicAci{0.0f};
    bool yeniHareketVerildi = false;
    bool atisVerildi = false;  // a throw has been given since the scene began
    bool yerlesti = false;     // the katana was put at its rest point
    eng::Ref<eng::LineRenderer> lr;
};

}  // namespace game
