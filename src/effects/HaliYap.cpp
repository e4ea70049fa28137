/*
 * Builds a grid of boxes under a new object, then a triangle list over that grid, and hands both
 * to the component that keeps the mesh up to date. Boxes, vertices and triangles share one
 * numbering: the box in row r and column c is vertex r * sutunSayisi + c, so a change to one loop
 * needs the same change in the others. Last, a sequence puts the bodies to sleep.
 */
#include "effects/HaliYap.hpp"

#include <utility>

#include "effects/MeshNoktalariminKonumlariniGuncelle.hpp"
#include "platform/physics/Body.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void HaliYap::Start() {
    Yap();
}

void HaliYap::Yap() {
    if (!kutuSablon.valid()) return;
    const eng::Vec3 P = transform()->position();
    hali_ = eng::SceneObject::Create("hali");
    hali_->transform()->SetPosition(P);

    std::vector<KutuSatiri> satirlar(satirSayisi);
    for (int r = 0; r < satirSayisi; ++r) {
        KutuSatiri& satir = satirlar[static_cast<std::size_t>(r)];
        satir.kutular.reserve(sutunSayisi);
        for (int c = 0; c < sutunSayisi; ++c) {
            // Columns step along satirlarArasiBosluk and rows along sutunlarArasiBosluk: with the
            // default gaps, r = 2 and c = 3 give P + (0.3, 0, 0.2).
            const eng::Vec3 yer = P + static_cast<float>(c) * satirlarArasiBosluk +
                                  static_cast<float>(r) * sutunlarArasiBosluk;
            eng::Ref<eng::SceneObject> kutu =
                eng::Instantiate(kutuSablon, yer, eng::kIdentity, hali_->transform());
            satir.kutular.push_back(kutu->transform());
        }
    }

    std::vector<int> ucgenler;
    // Each cell between four boxes takes two triangles, so 99 * 99 * 6 = 58806 indices.
    ucgenler.reserve(static_cast<std::size_t>((satirSayisi - 1) * (sutunSayisi - 1) * 6));
    for (int r = 0; r < satirSayisi - 1; ++r) {
        for (int c = 0; c < sutunSayisi - 1; ++c) {
            const int v = r * sutunSayisi + c;
            // For r = 1, c = 2, v is 102 and the triangles are 102, 103, 202 and 103, 203, 202.
            // Both wind the same way, which keeps their normals on one side.
            ucgenler.insert(ucgenler.end(), {v, v + 1, v + sutunSayisi, v + 1, v + sutunSayisi + 1,
                                             v + sutunSayisi});
        }
    }

    guncelleyici_ = hali_->AddComponent<MeshNoktalariminKonumlariniGuncelle>();
    MeshNoktalariminKonumlariniGuncelle& g = *guncelleyici_;
    g.kutular = std::move(satirlar);
    g.mf = hali_->AddComponent<eng::MeshFilter>();
    g.mr = hali_->AddComponent<eng::MeshRenderer>();
    g.mr->SetSharedMaterial(haliMaterali);
    // One slot per box: NoktalariTopla stops at the end of this list, so a shorter one would leave
    // boxes out of the mesh.
    g.noktalar.assign(static_cast<std::size_t>(satirSayisi * sutunSayisi), eng::Vec3(0.0f));
    g.ucgenler = std::move(ucgenler);
    StartSequence(Uyut());
}

eng::Sequence HaliYap::Uyut() {
    // Laid out at rest, the boxes sleep until something touches them: a sleeping carpet costs
    // the physics almost nothing. The world wakes new bodies in their first step, so wait it out.
    co_await eng::NextFixedStep{};
    co_await eng::NextFixedStep{};
    // Looked up only after the waits, as the carpet may be gone by then. The rows were moved into
    // this component, so the boxes are read from there.
    const MeshNoktalariminKonumlariniGuncelle* g = guncelleyici_.get();
    if (!g) co_return;
    for (const KutuSatiri& satir : g->kutular) {
        for (const eng::Ref<eng::Transform>& kutu : satir.kutular) {
            const eng::Transform* t = kutu.get();
            if (!t) continue;
            if (eng::Body* govde = t->object().GetComponent<eng::Body>().get()) govde->Sleep();
        }
    }
}

}  // namespace game
