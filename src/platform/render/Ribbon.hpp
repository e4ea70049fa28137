#pragma once

#include <vector>

#include "platform/render/BillboardRenderer.hpp"

namespace eng {

struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

// Turns a polyline into a flat strip that faces the camera, as triangles.
class Ribbon {
public:
    static void Append(const std::vector<RibbonPoint>& points, const CameraView& view,
                       std::vector<BillboardVertex>& out);
};

}  // namespace eng
