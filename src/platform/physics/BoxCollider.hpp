#pragma once

#include "platform/physics/Collider.hpp"

namespace eng {

class BoxCollider final : public Collider {
public:
    Vec3 size() const { return size_; }  // full extents in local units
    void SetSize(Vec3 size);

private:
    Vec3 size_{1.0f};
};

}  // namespace eng
