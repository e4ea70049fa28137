/*
 * Paints simple shapes into newly created sprites. Each function gets a canvas from Blank, reads
 * the dimensions back from the sprite and draws through a SpritePainter with coordinates scaled to
 * them, so a shape keeps its proportions at different sizes. RoundedRect also stores a slicing
 * border, which Image uses when it draws sliced.
 */
#include "platform/ui/ProceduralSprites.hpp"

#include <algorithm>

#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpritePainter.hpp"

namespace eng {
namespace {

// Asks for at least 2 pixels a side, so half the side less one, used as a radius below, does not
// go negative and the bounds given to std::clamp in RoundedRect stay in order.
std::shared_ptr<Sprite> Blank(const char* name, int width, int height) {
    return Sprite::Create(name, std::max(width, 2), std::max(height, 2));
}

}  // namespace

std::shared_ptr<Sprite> ProceduralSprites::Circle(int size, Color color) {
    auto s = Blank("circle", size, size);
    float r = s->width() * 0.5f;
    // The radius stops one pixel short of the half width, which leaves a margin between the disc
    // and the picture's edge.
    SpritePainter(*s).FillCircle(Vec2(r), r - 1.0f, color);
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::Ring(int size, float thickness, Color color) {
    auto s = Blank("ring", size, size);
    float r = s->width() * 0.5f;
    // Thickness is taken inwards from the outer radius: size 64 and thickness 8 give radii 31 and
    // 23. A thickness beyond the outer radius stops at an inner radius of 0.
    SpritePainter(*s).FillRing(Vec2(r), r - 1.0f, std::max(0.0f, r - 1.0f - thickness), color);
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::RoundedRect(int width, int height, float radius,
                                                       Color color) {
    auto s = Blank("rounded rect", width, height);
    Vec2 size(static_cast<float>(s->width()), static_cast<float>(s->height()));
    // The radius stays one pixel below half the shorter side: asking for 40 on a 64 by 32 picture
    // gives 15.
    float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f - 1.0f);
    SpritePainter(*s).FillRoundedRect(Vec2(0.0f), size, r, color);
    // The border reaches one pixel past the curve, so the corner arcs lie wholly in the
    // unstretched slices; a radius of 15 gives a border of 16 on all four sides.
    float b = std::min(r + 1.0f, std::min(size.x, size.y) * 0.5f);
    s->border = Vec4(b);
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::Star(int size, Color color) {
    auto s = Blank("star", size, size);
    float r = s->width() * 0.5f;
    // A slightly lower centre so the five tips fill the square evenly.
    SpritePainter(*s).FillStar(Vec2(r, r * 0.92f), r * 0.98f, r * 0.42f, 5, color);
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::Check(int size, Color color) {
    auto s = Blank("check", size, size);
    float n = static_cast<float>(s->width());
    SpritePainter p(*s);
    float w = n * 0.14f;
    // Both strokes share the point (0.40, 0.25), which joins the short arm to the long one.
    p.StrokeLine(Vec2(n * 0.15f, n * 0.52f), Vec2(n * 0.40f, n * 0.25f), w, color);
    p.StrokeLine(Vec2(n * 0.40f, n * 0.25f), Vec2(n * 0.86f, n * 0.78f), w, color);
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::Cross(int size, Color color) {
    auto s = Blank("cross", size, size);
    float n = static_cast<float>(s->width());
    SpritePainter p(*s);
    float w = n * 0.14f;
    // Two diagonals of equal length that cross at the picture's centre.
    p.StrokeLine(Vec2(n * 0.2f), Vec2(n * 0.8f), w, color);
    p.StrokeLine(Vec2(n * 0.2f, n * 0.8f), Vec2(n * 0.8f, n * 0.2f), w, color);
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::Triangle(int size, Color color) {
    auto s = Blank("triangle", size, size);
    float n = static_cast<float>(s->width());
    // Two corners on the left at x 0.2 and the tip at 0.9, halfway up.
    SpritePainter(*s).FillPolygon(
        {{n * 0.2f, n * 0.1f}, {n * 0.9f, n * 0.5f}, {n * 0.2f, n * 0.9f}}, color);
    return s;
}

std::shared_ptr<Sprite> ProceduralSprites::Coin(int size) {
    auto s = Blank("coin", size, size);
    float r = s->width() * 0.5f;
    SpritePainter p(*s);
    // Painted from back to front: the smaller bright disc leaves the darker one showing as a rim,
    // from 27.5 to 31 pixels out at size 64. The inner ring has to come last to lie on top.
    p.FillCircle(Vec2(r), r - 1.0f, Color(0.80f, 0.52f, 0.05f, 1.0f));
    p.FillCircle(Vec2(r), r * 0.86f, Color(1.0f, 0.80f, 0.15f, 1.0f));
    p.FillRing(Vec2(r), r * 0.66f, r * 0.56f, Color(0.85f, 0.60f, 0.08f, 1.0f));
    return s;
}

}  // namespace eng
