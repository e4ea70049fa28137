#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cutting/KesilecekUrun.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Camera;
class Collider;
class Material;
}  // namespace eng

namespace game {

class CamJump;
class Zirh;

// Lives on the cutting wedge. While the wedge is on it collects what the stroke touches; when
// it goes off it picks the targets and their order and gives the katana its move. During the
// cutting stroke each target is cut once the blade has passed it; the rest at the stroke's end.
class MeshKontrol : public eng::Component {
public:
    static eng::Ref<eng::Camera> kamera;
    static eng::Ref<MeshKontrol> msk;
    static std::vector<eng::Ref<eng::SceneObject>> bunlarKesilecek;
    static std::vector<eng::Ref<Zirh>> bunlarParcalanacak;
    static std::vector<eng::Ref<eng::SceneObject>> etkilesimObjeler;
    static eng::Ref<eng::SceneObject> patlayacakVaril;
    static eng::Ref<eng::SceneObject> buZirhiParcala;
    static bool zirhVarMi;
    static bool engelVarMi;
    static std::array<std::shared_ptr<eng::Material>, 2> kupMaterials;

    std::vector<eng::Ref<eng::SceneObject>> kesilecekObjeler;
    std::vector<eng::Ref<eng::SceneObject>> Babalar;
    std::vector<KesilecekUrun> urunler;
    std::shared_ptr<eng::Material> kupIcMaterial;
    std::shared_ptr<eng::Material> kupDisMaterial;
    eng::Ref<eng::SceneObject> katanaObje;
    eng::Ref<CamJump> camJump;
    bool kesildi = false;
    bool cokluKesim = false;
    bool cokluAdam = false;

    void Awake() override;
    void OnTriggerEnter(eng::Ref<eng::Collider> other) override;
    void OnDisable() override;

    void Kes();
    void KesilmeKonumKontrol(eng::Vec3 kilicKonum);
    void ListedekileriKes();
    void KupleriKes();

private:
    // The steps of Kes, in their order.
    void SadeceEngelAtisi();
    eng::Vec3 ElemeYap();
    void EngelleriAra(eng::Vec3& A);
    void ZirhSirasi(eng::Vec3 A);
    void BacakKurali();
    void KatanayiGonder(eng::Vec3 A, eng::Vec3 M);
    void KesileceklereListeOlustur();
    void ZirhKontrol();
    void Sifirla();
    eng::Vec3 KameraKonum() const;
};

}  // namespace game
