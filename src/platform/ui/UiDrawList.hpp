#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace eng {

class Sprite;

// A run of triangles drawn with one texture (none: plain colour).
struct UiBatch {
    std::shared_ptr<Sprite> sprite;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Everything the interface draws in one frame, in screen pixels and drawing order.
class UiDrawList {
public:
    void Clear();
    // Adds a graphic's geometry moved by `offset` (its own units) and mapped to the screen;
    // with `recolour` every vertex gets that colour (times the vertex alpha when asked).
    void Append(const UiGeometry& geometry, const Mat4& toScreen, Vec2 offset = Vec2(0.0f),
                const Color* recolour = nullptr, bool multiplyAlpha = false);
    // The same for geometry in the scene: `toWorld` maps its units into the world and `project`
    // world points to screen pixels (false for a point behind the camera, which drops the whole
    // geometry).
    using Projector = std::function<bool(Vec3 world, Vec2& screen)>;
    void AppendProjected(const UiGeometry& geometry, const Mat4& toWorld, const Projector& project,
                         Vec2 offset = Vec2(0.0f), const Color* recolour = nullptr,
                         bool multiplyAlpha = false);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

private:
    template <class Map>
    void AppendMapped(const UiGeometry& geometry, Map map, Vec2 offset, const Color* recolour,
                      bool multiplyAlpha);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
};

}  // namespace eng
