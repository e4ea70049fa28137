#pragma once

#include <memory>

#include "platform/render/Mesh.hpp"

namespace content {

// Closed procedural shapes for the demo scene (outward normals, clockwise front faces).
class DemoMeshes {
public:
    // A unit cube centred on the origin with a hard normal per face.
    static std::shared_ptr<eng::Mesh> Cube();
    // A capsule along y of the given total height and radius; `segments` around, `rings` per
    // half-sphere. Optional colours run from bottom to top.
    static std::shared_ptr<eng::Mesh> Capsule(float radius, float height, int segments, int rings,
                                              bool withColors = false,
                                              eng::Color bottom = eng::Color(1.0f),
                                              eng::Color top = eng::Color(1.0f));
};

}  // namespace content
