#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Types.hpp"

namespace eng {

class Sprite;

struct UiVertex {
    Vec2 position;  // element units while a graphic builds it, screen pixels once drawn
    Vec2 uv;
    Color color;
};

// Triangles of one graphic in its own units, all textured by one sprite (none: plain colour).
struct UiGeometry {
    std::shared_ptr<Sprite> sprite;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        sprite.reset();
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({min, uvMin, color});
        vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
        vertices.push_back({max, uvMax, color});
        vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
};

}  // namespace eng
