/*
 * Holds a polyline and turns it into camera-facing ribbon vertices, with width and colour blended
 * from start to end. Points are kept as given and moved to world space only when geometry or a
 * sort point is asked for.
 */
#include "platform/render/LineRenderer.hpp"

#include <algorithm>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Ribbon.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

// A negative count empties the line; added points start at zero.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vec3(0.0f));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: position index " + std::to_string(index) + " is outside 0.." +
                     std::to_string(positionCount() - 1));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) {
    positions_ = positions;
}

// Appends to out, and adds nothing for fewer than two points.
void LineRenderer::AppendGeometry(const CameraView& view, std::vector<BillboardVertex>& out) const {
    if (positions_.size() < 2) return;
    std::vector<Vec3> world = positions_;
    if (!useWorldSpace) {
        const Transform& t = *transform();
        for (Vec3& p : world)
            p = t.TransformPoint(p);
    }
    float total = 0.0f;
    for (std::size_t i = 1; i < world.size(); ++i)
        total += glm::length(world[i] - world[i - 1]);
    std::vector<RibbonPoint> points;
    points.reserve(world.size());
    float along = 0.0f;
    for (std::size_t i = 0; i < world.size(); ++i) {
        if (i > 0) along += glm::length(world[i] - world[i - 1]);
        // Blends by distance, not index: points at 0, 1 and 4 along a line get 0, 0.25 and 1. If
        // all points coincide, the index is used to avoid dividing by zero.
        float f = total > 1e-8f ? along / total
                                : static_cast<float>(i) / static_cast<float>(world.size() - 1);
        points.push_back(
            {world[i], math::Lerp(startWidth, endWidth, f), math::Lerp(startColor, endColor, f)});
    }
    Ribbon::Append(points, view, out);
}

Vec3 LineRenderer::SortPoint() const {
    // An empty line has no mean to take.
    if (positions_.empty()) return transform()->position();
    Vec3 sum(0.0f);
    for (Vec3 p : positions_)
        sum += p;
    Vec3 mid = sum / static_cast<float>(positions_.size());
    return useWorldSpace ? mid : transform()->TransformPoint(mid);
}

}  // namespace eng
