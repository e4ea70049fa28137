/*
 * Turns an image's settings into textured, coloured triangles. Populate hands over the sprite and
 * picks a path by type: one quad, a grid of up to nine quads, or a partial shape cut by the fill
 * amount. Aspect fitting comes before the simple and filled paths, so a fill is measured on the
 * fitted rectangle; sliced images use the rectangle as given. Positions and texture coordinates
 * are cut together, so a partial fill uncovers the picture instead of squeezing it.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Texture coordinate of a point of the rectangle (the sprite covers the whole rectangle).
Vec2 UvOf(const Rect& rect, Vec2 p) {
    // An axis with no extent yields coordinate 0 instead of a division by zero.
    Vec2 size = rect.size();
    return {size.x != 0.0f ? (p.x - rect.min.x) / size.x : 0.0f,
            size.y != 0.0f ? (p.y - rect.min.y) / size.y : 0.0f};
}

// Where a ray from the centre at this angle (radians, counter-clockwise from +x) leaves the
// rectangle.
Vec2 EdgePoint(const Rect& rect, float angle) {
    Vec2 c = rect.center();
    Vec2 half = rect.size() * 0.5f;
    Vec2 d(std::cos(angle), std::sin(angle));
    // Distances along the ray to the vertical and the horizontal edges; the nearer one is where it
    // leaves. A direction almost parallel to an edge pair gets a huge distance, so the other pair
    // decides: with half size 50 by 20 and angle 0, tx is 50 and ty is 1e30.
    float tx = std::abs(d.x) > 1e-6f ? std::abs(half.x / d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? std::abs(half.y / d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // NaN is tested first because std::clamp would hand it back unchanged, every comparison with
    // it being false.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::AspectFitted(const Rect& rect) const {
    // A zero width or height returns early, which also keeps the ratios below from dividing by
    // zero.
    if (!preserveAspect || !sprite || rect.width() == 0.0f || rect.height() == 0.0f) return rect;
    float spriteRatio = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    float rectRatio = rect.width() / rect.height();
    Rect out = rect;
    Vec2 pivot(0.5f);
    if (Ref<RectTransform> rt = rectTransform()) pivot = rt->pivot();
    // The side that is too long shrinks and the pivot shares out the spare room. A square sprite
    // in a 200 by 100 rectangle gets width 100, and a pivot of 0.5 moves its left edge in by 50.
    if (rectRatio > spriteRatio) {
        float w = rect.height() * spriteRatio;
        out.min.x += (rect.width() - w) * pivot.x;
        out.max.x = out.min.x + w;
    } else {
        float h = rect.width() / spriteRatio;
        out.min.y += (rect.height() - h) * pivot.y;
        out.max.y = out.min.y + h;
    }
    return out;
}

void Image::Populate(UiGeometry& out, const Rect& rect) {
    out.sprite = sprite;
    Color c = drawColor();
    switch (type) {
        case ImageType::Simple: {
            Rect fitted = AspectFitted(rect);
            out.AddQuad(fitted.min, fitted.max, Vec2(0.0f), Vec2(1.0f), c);
            break;
        }
        case ImageType::Sliced:
            PopulateSliced(out, rect, c);
            break;
        case ImageType::Filled:
            PopulateFilled(out, AspectFitted(rect), c);
            break;
    }
}

void Image::PopulateSliced(UiGeometry& out, const Rect& rect, Color c) const {
    if (!sprite || sprite->border == Vec4(0.0f)) {
        out.AddQuad(rect.min, rect.max, Vec2(0.0f), Vec2(1.0f), c);
        return;
    }
    Vec2 texSize(static_cast<float>(sprite->width()), static_cast<float>(sprite->height()));
    float perUnit = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    // Borders in units, shrunk together when the rectangle is too small for them.
    Vec4 b = sprite->border / perUnit;
    // The absolute size lets a rectangle with swapped corners go through the same border test.
    Vec2 size = glm::abs(rect.size());
    for (int axis = 0; axis < 2; ++axis) {
        float lo = axis == 0 ? b.x : b.y;
        float hi = axis == 0 ? b.z : b.w;
        float sum = lo + hi;
        // Each axis shrinks on its own, keeping the ratio of its two borders. Borders of 30 and 30
        // in a width of 40 get k = 2/3, so each becomes 20 and the middle column has no width.
        if (sum > size[axis] && sum > 0.0f) {
            float k = size[axis] / sum;
            if (axis == 0) {
                b.x *= k;
                b.z *= k;
            } else {
                b.y *= k;
                b.w *= k;
            }
        }
    }
    const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
    // Texture cuts use the unshrunk border in pixels, so a shrunk corner still shows its whole
    // piece of the sprite, only smaller.
    const float us[4] = {0.0f, sprite->border.x / texSize.x, 1.0f - sprite->border.z / texSize.x,
                         1.0f};
    const float vs[4] = {0.0f, sprite->border.y / texSize.y, 1.0f - sprite->border.w / texSize.y,
                         1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Slices without extent are skipped, such as the column of a border that is 0.
            if (xs[i + 1] == xs[i] || ys[j + 1] == ys[j]) continue;
            out.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                        {us[i + 1], vs[j + 1]}, c);
        }
    }
}

void Image::PopulateFilled(UiGeometry& out, const Rect& rect, Color c) const {
    float f = fillAmount_;
    if (f <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        // A full sweep is just the rectangle, so PopulateRadial only sees amounts strictly between
        // 0 and 1.
        if (f >= 1.0f) {
            out.AddQuad(rect.min, rect.max, Vec2(0.0f), Vec2(1.0f), c);
        } else {
            PopulateRadial(out, rect, c);
        }
        return;
    }
    Rect part = rect;
    Vec2 uvMin(0.0f), uvMax(1.0f);
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Origin 1 keeps the right or top edge fixed; any other value fills from the left or bottom.
    // At 0.25 of a width of 200, origin 0 draws the first 50 units with u from 0 to 0.25.
    if (fillOrigin == 1) {
        part.min[axis] = rect.max[axis] - rect.size()[axis] * f;
        uvMin[axis] = 1.0f - f;
    } else {
        part.max[axis] = rect.min[axis] + rect.size()[axis] * f;
        uvMax[axis] = f;
    }
    out.AddQuad(part.min, part.max, uvMin, uvMax, c);
}

void Image::PopulateRadial(UiGeometry& out, const Rect& rect, Color c) const {
    // Start direction by origin: bottom, right, top, left.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // The clamp keeps the table index valid whatever value the public field holds.
    float start = kStart[std::clamp(fillOrigin, 0, 3)] * kPi / 180.0f;
    float sweep = fillAmount_ * 2.0f * kPi;
    float dir = fillClockwise ? -1.0f : 1.0f;

    // The boundary runs along the rectangle's edges; corners inside the sweep are its bends.
    std::vector<float> offsets{0.0f};
    Vec2 half = rect.size() * 0.5f;
    for (Vec2 corner : {Vec2(half.x, half.y), Vec2(-half.x, half.y), Vec2(-half.x, -half.y),
                        Vec2(half.x, -half.y)}) {
        float a = std::atan2(corner.y, corner.x);
        // The corner's angle as a distance travelled from the start in the sweep direction,
        // brought into one positive turn. For a square filled clockwise from the bottom (-90
        // degrees), the bottom-left corner at -135 comes out at 45. With a fill of 0.25 the sweep
        // is 90, so this is the only corner added and two triangles result.
        float off = std::fmod((a - start) * dir, 2.0f * kPi);
        if (off < 0.0f) off += 2.0f * kPi;
        // Strict bounds leave out corners lying on the start or the end, since 0 and the sweep are
        // in the list anyway and a repeat would make an empty triangle.
        if (off > 0.0f && off < sweep) offsets.push_back(off);
    }
    offsets.push_back(sweep);
    // The corners were visited in a fixed order, not in sweep order; unsorted, the fan's triangles
    // would overlap.
    std::sort(offsets.begin(), offsets.end());

    Vec2 centre = rect.center();
    UiVertex mid{centre, UvOf(rect, centre), c};
    // Builds a fan around the centre, each triangle starting at the edge point where the previous
    // one ended.
    Vec2 prev = EdgePoint(rect, start);
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        Vec2 next = EdgePoint(rect, start + dir * offsets[i]);
        // Keep triangles counter-clockwise whatever the sweep direction.
        UiVertex a{prev, UvOf(rect, prev), c};
        UiVertex b{next, UvOf(rect, next), c};
        if (dir > 0.0f) {
            out.AddTriangle(mid, a, b);
        } else {
            out.AddTriangle(mid, b, a);
        }
        prev = next;
    }
}

}  // namespace eng
