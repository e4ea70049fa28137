#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace eng

namespace game {

// One row of the carpet's boxes, in order.
struct KutuSatiri {
    std::vector<eng::Ref<eng::Transform>> kutular;
};

// Keeps the carpet mesh on its boxes: vertex k is the local position of box k, rows in order.
class MeshNoktalariminKonumlariniGuncelle : public eng::Component {
public:
    std::vector<KutuSatiri> kutular;
    std::vector<eng::Vec3> noktalar;
    std::vector<int> ucgenler;
    eng::Ref<eng::MeshFilter> mf;
    eng::Ref<eng::MeshRenderer> mr;
    std::shared_ptr<eng::Mesh> m;

    void Start() override;
    void Update() override;

    void MeshGuncelle();

    // Frames in which a box had moved, so the mesh was refreshed and sent again.
    std::int64_t guncellemeler() const { return guncellemeSayisi; }

private:
    bool NoktalariTopla();  // true when a box moved since the last refresh

    std::vector<std::uint64_t> damgalar;  // each box's transform change stamp at the last refresh
    bool ilk = true;
    std::int64_t guncellemeSayisi = 0;
};

}  // namespace game
