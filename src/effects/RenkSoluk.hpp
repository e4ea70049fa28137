#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Component.hpp"

namespace game {

// Fades the toon and cut-piece meshes of its object and children to the dead colour over 5 s.
class RenkSoluk : public eng::Component {
public:
    static constexpr float kSolmaSuresi = 5.0f;

    std::vector<eng::Ref<eng::MeshRenderer>> yeniMeshler;
    float baslaZaman = 0.0f;
    eng::Color gidecekRenk{0.0f, 0.0f, 0.0f, 1.0f};

    void Start() override;
    void Update() override;

    // The material names a fade applies to: toon materials and pieces the slicer marked.
    static bool SolacakMateryalAdi(const std::string& ad);
};

}  // namespace game
