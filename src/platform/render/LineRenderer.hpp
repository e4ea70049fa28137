#pragma once

#include <vector>

#include "platform/render/BillboardRenderer.hpp"

namespace eng {

// A polyline drawn as a camera-facing strip. Width and colour run from the first point to the
// last by length along the line. Hidden with SetEnabled(false) or by deactivating the object.
class LineRenderer final : public BillboardRenderer {
public:
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    bool useWorldSpace = true;  // false: positions are in the object's local space

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);  // new points start at the origin
    // Out-of-range indices are ignored with a warning.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;  // zero when out of range
    void SetPositions(const std::vector<Vec3>& positions);
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    void AppendGeometry(const CameraView& view, std::vector<BillboardVertex>& out) const override;
    Vec3 SortPoint() const override;

private:
    std::vector<Vec3> positions_;
};

}  // namespace eng
