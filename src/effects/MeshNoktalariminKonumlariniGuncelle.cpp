#include "effects/MeshNoktalariminKonumlariniGuncelle.hpp"

#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"

namespace game {

void MeshNoktalariminKonumlariniGuncelle::Start() {
    if (!m) m = std::make_shared<eng::Mesh>();
    m->SetName("hali");
    if (eng::MeshFilter* filtre = mf.get()) filtre->SetSharedMesh(m);
    MeshGuncelle();
}

void MeshNoktalariminKonumlariniGuncelle::Update() {
    MeshGuncelle();
}

bool MeshNoktalariminKonumlariniGuncelle::NoktalariTopla() {
    std::size_t k = 0;
    bool degisti = ilk;
    for (const KutuSatiri& satir : kutular) {
        for (const eng::Ref<eng::Transform>& kutu : satir.kutular) {
            if (k >= noktalar.size()) return degisti;
            // A box destroyed with its scene keeps its last place in the mesh.
            if (const eng::Transform* t = kutu.get()) {
                const std::uint64_t damga = t->changeStamp();
                if (damga != damgalar[k]) {
                    damgalar[k] = damga;
                    noktalar[k] = t->localPosition();
                    degisti = true;
                }
            }
            ++k;
        }
    }
    return degisti;
}

void MeshNoktalariminKonumlariniGuncelle::MeshGuncelle() {
    if (!m) return;
    damgalar.resize(noktalar.size(), 0);
    // Sleeping boxes do not move: the mesh and its upload are skipped until one does.
    if (!NoktalariTopla()) return;
    m->SetVertices(noktalar);
    if (ilk) m->SetTriangles(ucgenler);  // the same triangles for the carpet's whole life
    m->RecalculateNormals();
    m->RecalculateBounds();
    ilk = false;
    ++guncellemeSayisi;
}

}  // namespace game
