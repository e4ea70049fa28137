/*
 * Expands a polyline into camera-facing triangles appended to the caller's buffer, two per
 * segment. A first pass measures the length; a second turns each point into a left and right
 * vertex and joins that pair to the one before. The last good side vector is carried along to keep
 * the strip from twisting.
 */
#include "platform/render/Ribbon.hpp"

#include <cmath>

namespace eng {
namespace {

bool Usable(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Ribbon::Append(const std::vector<RibbonPoint>& points, const CameraView& view,
                    std::vector<BillboardVertex>& out) {
    const std::size_t n = points.size();
    if (n < 2) return;
    float total = 0.0f;
    for (std::size_t i = 1; i < n; ++i) {
        total += glm::length(points[i].position - points[i - 1].position);
    }
    // One NaN or infinite position spoils the sum, so the whole strip is dropped before anything
    // is written.
    if (!std::isfinite(total)) return;

    // Each point becomes a left and a right vertex; the side vector is perpendicular to the
    // line and to the direction towards the camera.
    Vec3 lastSide = view.right;
    float along = 0.0f;
    BillboardVertex prevLeft{}, prevRight{};
    for (std::size_t i = 0; i < n; ++i) {
        const RibbonPoint& p = points[i];
        if (i > 0) along += glm::length(p.position - points[i - 1].position);
        Vec3 prev = points[i == 0 ? 0 : i - 1].position;
        Vec3 next = points[i + 1 < n ? i + 1 : n - 1].position;
        // The side comes out near zero when both neighbours coincide or the line points at the
        // camera; the previous side then stands in.
        Vec3 side = glm::cross(next - prev, view.position - p.position);
        float len = glm::length(side);
        if (len > 1e-8f && Usable(side)) {
            side /= len;
            if (glm::dot(side, lastSide) < 0.0f) side = -side;  // no twist between neighbours
            lastSide = side;
        } else {
            side = lastSide;
        }
        // Points at distances 0, 1 and 4 get u = 0, 0.25 and 1. When all points coincide, the
        // index spreads u evenly instead of dividing by zero.
        float u = total > 1e-8f ? along / total : static_cast<float>(i) / static_cast<float>(n - 1);
        Vec3 half = side * (p.width * 0.5f);
        BillboardVertex left{p.position - half, p.color, {u, 0.0f}};
        BillboardVertex right{p.position + half, p.color, {u, 1.0f}};
        if (i > 0) {
            out.push_back(prevLeft);
            out.push_back(prevRight);
            out.push_back(left);
            out.push_back(prevRight);
            out.push_back(right);
            out.push_back(left);
        }
        prevLeft = left;
        prevRight = right;
    }
}

}  // namespace eng
