#pragma once

#include <memory>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

// Closed low-poly meshes built in code, so every cut through them gets a cap. Each shape is
// one watertight shell in one sub-mesh, normals recalculated.
class MeshShapes {
public:
    MeshShapes() = delete;

    // Axis-aligned box of full extents `size` around `center`; each face has its own corners
    // so the faces shade flat.
    static std::shared_ptr<eng::Mesh> Box(eng::Vec3 size, eng::Vec3 center = eng::Vec3(0.0f));
    // Capsule along `axis` (0 = x, 1 = y, 2 = z); `height` includes both caps and is at least
    // twice the radius.
    static std::shared_ptr<eng::Mesh> Capsule(float radius, float height, int axis = 1,
                                              eng::Vec3 center = eng::Vec3(0.0f), int segments = 8,
                                              int capRings = 2);
    // Sphere squashed to the three radii.
    static std::shared_ptr<eng::Mesh> Ellipsoid(eng::Vec3 radii, eng::Vec3 center = eng::Vec3(0.0f),
                                                int segments = 8, int rings = 6);
    // Surface of revolution about y: a pole at `topY`, rings from top to bottom given as
    // (y, radius in x, radius in z), a pole at `bottomY`. Rings at a pole's height close the
    // shell flat there.
    static std::shared_ptr<eng::Mesh> Revolve(float topY, float bottomY,
                                              const std::vector<eng::Vec3>& rings, int segments = 8,
                                              eng::Vec3 center = eng::Vec3(0.0f));
    // Shells side by side in one mesh; part i goes into sub-mesh `subMeshOf[i]` (all into
    // sub-mesh 0 when the list is empty).
    static std::shared_ptr<eng::Mesh> Merge(const std::vector<std::shared_ptr<eng::Mesh>>& parts,
                                            const std::vector<int>& subMeshOf = {});
};

}  // namespace content
