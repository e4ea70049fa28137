#pragma once

#include <memory>

#include "platform/physics/Collider.hpp"

namespace eng {

class BoxCollider final : public Collider {
public:
    Vec3 size() const { return size_; }  // full extents in local units
    void SetSize(Vec3 size);

    // Physics internals.
    std::shared_ptr<detail::Shape> MakeShape(Vec3 scale, bool allowConcave) const override;

private:
    Vec3 size_{1.0f};
};

}  // namespace eng
