#pragma once

#include <deque>
#include <vector>

#include "platform/render/BillboardRenderer.hpp"

namespace eng {

// A fading strip left behind by a moving object. Points are dropped once they are older than
// `time` (game time, so slow motion stretches the trail). The head follows the object.
class TrailRenderer final : public BillboardRenderer {
public:
    float time = 0.4f;        // seconds a point lives
    float startWidth = 0.2f;  // at the head
    float endWidth = 0.0f;    // at the tail
    float widthMultiplier = 1.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;
    bool emitting = true;  // false: no new points, the old ones still fade out

    void SetWidth(float width) { startWidth = endWidth = width; }
    // Forgets every point, e.g. after the object was moved somewhere else in one jump.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void AppendGeometry(const CameraView& view, std::vector<BillboardVertex>& out) const override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    std::deque<Point> points_;  // oldest first
    double now_ = 0.0;
};

}  // namespace eng
