#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

// Where the camera is and which way it faces, for geometry that turns towards it.
struct CameraView {
    Vec3 position{0.0f};
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
};

struct BillboardVertex {
    Vec3 position;
    Color color;
    Vec2 uv;  // [0, 1] across the quad or strip; the round looks read it
};

enum class BillboardLook { Solid, Round, Soft };
enum class BlendMode { Alpha, Additive };

// Base of the unlit, camera-facing drawables: lines, trails and particles. Each frame the
// renderer asks every active one for triangles (three vertices each) in world space.
class BillboardRenderer : public Component {
public:
    BillboardLook look = BillboardLook::Solid;
    BlendMode blend = BlendMode::Alpha;

    virtual void AppendGeometry(const CameraView& view,
                                std::vector<BillboardVertex>& out) const = 0;
    // Point used to order this drawable among other see-through things.
    virtual Vec3 SortPoint() const;
};

}  // namespace eng
