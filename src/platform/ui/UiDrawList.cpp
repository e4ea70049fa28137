/*
 * Gathers the geometry of many graphics into one vertex and index buffer, split into batches by
 * sprite. Append and AppendProjected differ in how a point reaches the screen; both pass their
 * mapping to AppendMapped, which does the copying. Order of calls is drawing order, so later
 * graphics cover earlier ones.
 */
#include "platform/ui/UiDrawList.hpp"

#include "platform/ui/UiMath.hpp"

namespace eng {

void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

template <class Map>
void UiDrawList::AppendMapped(const UiGeometry& g, Map map, Vec2 offset, const Color* recolour,
                              bool multiplyAlpha) {
    if (g.empty()) return;
    const std::size_t first = vertices_.size();
    for (const UiVertex& v : g.vertices) {
        UiVertex out = v;
        if (!map(v.position + offset, out.position)) {
            // Takes back the vertices already added. Indices and batches have not been touched
            // yet, so the list is as it was before the call.
            vertices_.resize(first);
            return;
        }
        if (recolour) {
            out.color = *recolour;
            if (multiplyAlpha) out.color.w *= v.color.w;
        }
        vertices_.push_back(out);
    }
    // Just the last batch can grow, as reaching further back would change the drawing order.
    // Sprites A, A, B, A make three batches.
    if (batches_.empty() || batches_.back().sprite != g.sprite) {
        batches_.push_back({g.sprite, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    // Indices in a graphic count from its own first vertex: with 8 vertices already in the list,
    // index 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(first);
    for (std::uint32_t i : g.indices)
        indices_.push_back(base + i);
    batches_.back().indexCount += static_cast<std::uint32_t>(g.indices.size());
}

void UiDrawList::Append(const UiGeometry& g, const Mat4& toScreen, Vec2 offset,
                        const Color* recolour, bool multiplyAlpha) {
    AppendMapped(
        g,
        [&](Vec2 p, Vec2& out) {
            out = ui::Project(toScreen, p);
            return true;
        },
        offset, recolour, multiplyAlpha);
}

void UiDrawList::AppendProjected(const UiGeometry& g, const Mat4& toWorld, const Projector& project,
                                 Vec2 offset, const Color* recolour, bool multiplyAlpha) {
    AppendMapped(
        g, [&](Vec2 p, Vec2& out) { return project(Vec3(toWorld * Vec4(p, 0.0f, 1.0f)), out); },
        offset, recolour, multiplyAlpha);
}

}  // namespace eng
