/*
 * Sorts billboards by their object's world position unless a subclass overrides it.
 */
#include "platform/render/BillboardRenderer.hpp"

#include "platform/scene/Transform.hpp"

namespace eng {

Vec3 BillboardRenderer::SortPoint() const {
    return transform()->position();
}

}  // namespace eng
