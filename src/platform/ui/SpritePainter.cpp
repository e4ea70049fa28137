/*
 * Rasterises shapes on the CPU by working out how much of each pixel a shape covers and passing
 * that to Blend. Rectangles, circles, rings and lines give FillByDistance a signed distance
 * function, negative inside the shape. Polygons and stars count sample points inside the outline
 * instead. Clear skips blending and overwrites the pixels.
 */
#include "platform/ui/SpritePainter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/Sprite.hpp"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Projects p on the line through a and b and clamps to the ends, which is what gives strokes round
// caps. When a equals b, t stays 0 and the result is the distance to that point.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Non-zero winding number of the polygon around p.
int Winding(const std::vector<Vec2>& poly, Vec2 p) {
    int w = 0;
    for (std::size_t i = 0, n = poly.size(); i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n];
        float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // Counts edges crossing the ray from p towards +x: upward ones add 1, downward ones
        // subtract 1. One end of each edge is inclusive and the other exclusive, so a vertex level
        // with p is not counted twice, and horizontal edges count for nothing.
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0.0f) ++w;
        } else if (b.y <= p.y && cross < 0.0f) {
            --w;
        }
    }
    return w;
}

}  // namespace

// Source-over blending for straight alpha: colours are weighted by alpha, then divided by the
// resulting alpha. Half-covered opaque white over opaque black gives grey 0.5 with alpha 1; over
// an empty pixel it stays white with alpha 0.5.
void SpritePainter::Blend(int x, int y, Color c, float coverage) {
    float as = c.w * coverage;
    // Also keeps ao above zero for the division below.
    if (!(as > 0.0f)) return;
    Color d = sprite_.GetPixel(x, y);
    float ao = as + d.w * (1.0f - as);
    Vec3 rgb = (Vec3(c) * as + Vec3(d) * d.w * (1.0f - as)) / ao;
    sprite_.SetPixel(x, y, Color(rgb, ao));
}

template <class Distance>
void SpritePainter::FillByDistance(Vec2 min, Vec2 max, Distance distance, Color color) {
    // The box is widened by a pixel so the soft edge is not cut off, then clipped to the sprite.
    int x0 = std::max(0, static_cast<int>(std::floor(min.x - 1.0f)));
    int y0 = std::max(0, static_cast<int>(std::floor(min.y - 1.0f)));
    int x1 = std::min(sprite_.width() - 1, static_cast<int>(std::ceil(max.x + 1.0f)));
    int y1 = std::min(sprite_.height() - 1, static_cast<int>(std::ceil(max.y + 1.0f)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float d = distance(Vec2(x + 0.5f, y + 0.5f));
            // Distance is taken at the pixel centre, so coverage falls from 1 to 0 across one
            // pixel: -0.5 or less is full, 0 is half, 0.5 or more is none.
            Blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
    sprite_.MarkChanged();
}

void SpritePainter::Clear(Color color) {
    for (int y = 0; y < sprite_.height(); ++y) {
        for (int x = 0; x < sprite_.width(); ++x)
            sprite_.SetPixel(x, y, color);
    }
    sprite_.MarkChanged();
}

void SpritePainter::FillRect(Vec2 min, Vec2 max, Color color) {
    FillRoundedRect(min, max, 0.0f, color);
}

void SpritePainter::FillRoundedRect(Vec2 min, Vec2 max, float radius, Color color) {
    Vec2 lo = glm::min(min, max), hi = glm::max(min, max);
    Vec2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    // A radius above half the shorter side would turn the inner box inside out.
    float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    FillByDistance(
        lo, hi,
        [=](Vec2 p) {
            // q is the offset from an inner box shrunk by r. For a box from 0 to 10 with r = 2,
            // the point (10, 5) has q = (2, -3), so the distance is 2 + 0 - 2 = 0, right on the
            // edge.
            Vec2 q = glm::abs(p - centre) - (half - Vec2(r));
            return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        color);
}

void SpritePainter::FillCircle(Vec2 centre, float radius, Color color) {
    FillByDistance(
        centre - Vec2(radius), centre + Vec2(radius),
        [=](Vec2 p) { return glm::length(p - centre) - radius; }, color);
}

void SpritePainter::FillRing(Vec2 centre, float outerRadius, float innerRadius, Color color) {
    FillByDistance(
        centre - Vec2(outerRadius), centre + Vec2(outerRadius),
        [=](Vec2 p) {
            float len = glm::length(p - centre);
            // The larger of the two distances keeps what is inside the outer circle and outside
            // the inner one. With radii 10 and 6, length 8 gives -2 (filled) and length 5 gives 1
            // (empty).
            return std::max(len - outerRadius, innerRadius - len);
        },
        color);
}

void SpritePainter::StrokeLine(Vec2 a, Vec2 b, float width, Color color) {
    float h = width * 0.5f;
    FillByDistance(
        glm::min(a, b) - Vec2(h), glm::max(a, b) + Vec2(h),
        [=](Vec2 p) { return SegmentDistance(p, a, b) - h; }, color);
}

void SpritePainter::FillPolygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3) return;
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // No extra pixel is needed here, since samples stay within their own pixel.
    int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    int x1 = std::min(sprite_.width() - 1, static_cast<int>(std::ceil(hi.x)));
    int y1 = std::min(sprite_.height() - 1, static_cast<int>(std::ceil(hi.y)));
    // 4 × 4 samples per pixel.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 along each axis; 8 hits out of
                    // 16 give coverage 0.5. Each sample walks the whole outline, so cost grows
                    // with area times point count.
                    Vec2 p(x + (sx + 0.5f) * 0.25f, y + (sy + 0.5f) * 0.25f);
                    if (Winding(points, p) != 0) ++inside;
                }
            }
            Blend(x, y, color, static_cast<float>(inside) / 16.0f);
        }
    }
    sprite_.MarkChanged();
}

void SpritePainter::FillStar(Vec2 centre, float outerRadius, float innerRadius, int points,
                             Color color, float rotationDegrees) {
    if (points < 2) return;
    std::vector<Vec2> poly;
    const float start = kPi / 2.0f + rotationDegrees * kPi / 180.0f;  // first tip straight up
    // Tips and notches alternate at equal angles: 5 points make 10 corners, 36 degrees apart.
    // Angles grow counter-clockwise, and so does a positive rotation.
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        float a = start + static_cast<float>(i) * kPi / static_cast<float>(points);
        poly.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
    }
    FillPolygon(poly, color);
}

}  // namespace eng
