#include "content/icon/AppIcon.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/levels/LevelPalette.hpp"
#include "content/screens/ScreenParts.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpritePainter.hpp"
#include "platform/ui/SpritePng.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;
using Polygon = std::vector<Vec2>;

constexpr float kGrid = 512.0f;
constexpr float kPi = 3.14159265f;

Color Mix(Color a, Color b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Color WithAlpha(Color c, float a) {
    return Color(c.x, c.y, c.z, a);
}

// The game's colours: the screens' ink and cream, the buildings' dusk tones, the red of a cut.
struct IconColours {
    Color skyTop = palette::kNavy;
    Color skyMid = Color(0.42f, 0.16f, 0.40f, 1.0f);
    Color skyLow = LevelPalette::ColorOf("brick");
    Color skyHorizon = palette::kOrange;
    Color sun = LevelPalette::ColorOf("windowWarm");
    Color skyline = Color(0.30f, 0.12f, 0.30f, 1.0f);
    Color ink = palette::kInk;
    Color cut = Color(0.86f, 0.1f, 0.14f, 1.0f);  // the fresh cut face, a little brighter
    Color slash = palette::kCream;
};

// The part of a polygon on the side of the line through `p` where dot(n, x - p) >= 0.
Polygon ClipToHalfPlane(const Polygon& poly, Vec2 p, Vec2 n) {
    Polygon out;
    const std::size_t count = poly.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = poly[i];
        const Vec2 b = poly[(i + 1) % count];
        const float da = glm::dot(n, a - p);
        const float db = glm::dot(n, b - p);
        if (da >= 0.0f) out.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

Polygon Circle(Vec2 centre, float radius, int points = 72) {
    Polygon poly;
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        poly.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
    }
    return poly;
}

// Turned by `degrees` about `pivot`, then moved by `offset`.
Polygon Moved(const Polygon& poly, Vec2 pivot, Vec2 offset, float degrees) {
    const float a = degrees * kPi / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    Polygon out;
    for (Vec2 v : poly) {
        const Vec2 d = v - pivot;
        out.push_back(pivot + offset + Vec2(cs * d.x - sn * d.y, sn * d.x + cs * d.y));
    }
    return out;
}

Polygon Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return {a, b, c, d};
}

// A limb: a bar from a to b, `w0` wide at a and `w1` at b, round at b.
Polygon Limb(Vec2 a, Vec2 b, float w0, float w1) {
    const Vec2 d = glm::normalize(b - a);
    const Vec2 s(-d.y, d.x);
    Polygon poly = {a - s * (w0 * 0.5f), a + s * (w0 * 0.5f)};
    for (int i = 0; i <= 8; ++i) {
        const float t = kPi * static_cast<float>(i) / 8.0f;
        poly.push_back(b + (s * std::cos(t) + d * std::sin(t)) * (w1 * 0.5f));
    }
    return poly;
}

// The enemy standing on the roof, in grid units: head, body, arms, legs.
std::vector<Polygon> Figure() {
    return {
        Circle(Vec2(256.0f, 374.0f), 46.0f),
        // The body: broad shoulders, narrower hips, rounded over the shoulders.
        {Vec2(204.0f, 190.0f), Vec2(308.0f, 190.0f), Vec2(326.0f, 300.0f), Vec2(318.0f, 318.0f),
         Vec2(296.0f, 326.0f), Vec2(216.0f, 326.0f), Vec2(194.0f, 318.0f), Vec2(186.0f, 300.0f)},
        Limb(Vec2(200.0f, 306.0f), Vec2(160.0f, 212.0f), 38.0f, 30.0f),
        Limb(Vec2(312.0f, 306.0f), Vec2(352.0f, 212.0f), 38.0f, 30.0f),
        Quad(Vec2(208.0f, 196.0f), Vec2(252.0f, 196.0f), Vec2(248.0f, 96.0f), Vec2(212.0f, 96.0f)),
        Quad(Vec2(260.0f, 196.0f), Vec2(304.0f, 196.0f), Vec2(300.0f, 96.0f), Vec2(264.0f, 96.0f)),
    };
}

// A pointed streak along `dir` through `centre`: `length` long, `half` thick at the middle,
// leaning towards its leading end.
Polygon Streak(Vec2 centre, Vec2 dir, float length, float half) {
    const Vec2 n(-dir.y, dir.x);
    Polygon top, bottom;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);  // 0 tail, 1 tip
        const float along = (t - 0.5f) * length;
        const float w =
            half * std::pow(std::max(0.0f, std::sin(kPi * t)), 0.7f) * (0.55f + 0.45f * t);
        top.push_back(centre + dir * along + n * w);
        bottom.push_back(centre + dir * along - n * w);
    }
    Polygon poly(top.begin(), top.end());
    poly.insert(poly.end(), bottom.rbegin(), bottom.rend());
    return poly;
}

class IconPainter {
public:
    IconPainter(eng::Sprite& sprite, int size, bool fullBleed)
        : sprite_(sprite),
          paint_(sprite),
          size_(static_cast<float>(size)),
          // Platforms that mask the icon keep only a middle circle: the picture shrinks into it.
          scale_(fullBleed ? 0.8f : 1.0f) {}

    void Sky(const IconColours& c) {
        const int n = static_cast<int>(size_);
        for (int y = 0; y < n; ++y) {
            const float g = GridY(static_cast<float>(y) + 0.5f);
            Color col = g > 330.0f   ? Mix(c.skyMid, c.skyTop, (g - 330.0f) / 182.0f)
                        : g > 170.0f ? Mix(c.skyLow, c.skyMid, (g - 170.0f) / 160.0f)
                                     : Mix(c.skyHorizon, c.skyLow, g / 170.0f);
            for (int x = 0; x < n; ++x)
                sprite_.SetPixel(x, y, col);
        }
        sprite_.MarkChanged();
    }

    void Fill(const Polygon& grid, Color color) {
        Polygon px;
        px.reserve(grid.size());
        for (Vec2 p : grid)
            px.push_back(ToPixels(p));
        paint_.FillPolygon(px, color);
    }

    void Disc(Vec2 centre, float radius, Color color) {
        paint_.FillCircle(ToPixels(centre), radius * Unit(), color);
    }

    // Everything outside the rounded square becomes transparent.
    void RoundCorners() {
        auto mask = eng::Sprite::Create("mask", sprite_.width(), sprite_.height());
        eng::SpritePainter(*mask).FillRoundedRect(Vec2(0.0f), Vec2(size_), size_ * 0.225f,
                                                  Color(1.0f));
        for (int y = 0; y < sprite_.height(); ++y) {
            for (int x = 0; x < sprite_.width(); ++x) {
                Color p = sprite_.GetPixel(x, y);
                p.w *= mask->GetPixel(x, y).w;
                sprite_.SetPixel(x, y, p);
            }
        }
        sprite_.MarkChanged();
    }

private:
    float Unit() const { return size_ / kGrid * scale_; }
    Vec2 ToPixels(Vec2 g) const { return Vec2(size_ * 0.5f) + (g - Vec2(kGrid * 0.5f)) * Unit(); }
    float GridY(float py) const { return kGrid * 0.5f + (py - size_ * 0.5f) / Unit(); }

    eng::Sprite& sprite_;
    eng::SpritePainter paint_;
    float size_;
    float scale_;
};

}  // namespace

std::shared_ptr<eng::Sprite> AppIcon::Paint(int size, bool fullBleed) {
    size = std::clamp(size, kMinSize, kMaxSize);
    auto sprite = eng::Sprite::Create("AppIcon", size, size);
    const IconColours c;
    IconPainter p(*sprite, size, fullBleed);

    p.Sky(c);
    p.Disc(Vec2(256.0f, 262.0f), 176.0f, WithAlpha(c.sun, 0.22f));
    p.Disc(Vec2(256.0f, 262.0f), 150.0f, c.sun);

    // Far roofs across the sun's foot, then the near roof the enemy stands on. Both run past
    // the edges so the picture fills the square at any scale.
    const float far[][3] = {{-200.0f, 40.0f, 150.0f}, {40.0f, 120.0f, 196.0f},
                            {120.0f, 168.0f, 132.0f}, {330.0f, 400.0f, 180.0f},
                            {400.0f, 470.0f, 142.0f}, {470.0f, 720.0f, 206.0f}};
    for (const auto& b : far)
        p.Fill(Quad(Vec2(b[0], -200.0f), Vec2(b[1], -200.0f), Vec2(b[1], b[2]), Vec2(b[0], b[2])),
               c.skyline);
    p.Fill(Quad(Vec2(-200.0f, -200.0f), Vec2(720.0f, -200.0f), Vec2(720.0f, 96.0f),
                Vec2(-200.0f, 96.0f)),
           c.ink);

    // The cut: a line falling to the right through the body; the upper part slides up along it.
    const Vec2 cutPoint(256.0f, 270.0f);
    const Vec2 along = glm::normalize(Vec2(1.0f, -0.45f));
    const Vec2 up(-along.y, along.x);
    const Vec2 slide = up * 44.0f - along * 14.0f;
    const float face = 15.0f;
    const float tilt = 4.0f;
    for (const Polygon& part : Figure()) {
        const Polygon lower = ClipToHalfPlane(part, cutPoint, -up);
        p.Fill(lower, c.ink);
        p.Fill(ClipToHalfPlane(lower, cutPoint - up * face, up), c.cut);
        // The upper part slides and tips back a little as it comes away.
        const Polygon upper = ClipToHalfPlane(part, cutPoint, up);
        p.Fill(Moved(upper, cutPoint, slide, tilt), c.ink);
        p.Fill(Moved(ClipToHalfPlane(upper, cutPoint + up * face, -up), cutPoint, slide, tilt),
               c.cut);
    }

    // The slash through the gap, a soft glow under a bright core.
    const Vec2 gap = cutPoint + up * 22.0f - along * 7.0f;
    p.Fill(Streak(gap, along, 580.0f, 40.0f), WithAlpha(c.slash, 0.28f));
    p.Fill(Streak(gap, along, 540.0f, 17.0f), c.slash);

    if (!fullBleed) p.RoundCorners();
    return sprite;
}

bool AppIcon::Write(const std::string& path, int size, bool fullBleed) {
    if (size < kMinSize || size > kMaxSize) {
        eng::Log::Error("icon: size " + std::to_string(size) + " is outside " +
                        std::to_string(kMinSize) + "-" + std::to_string(kMaxSize));
        return false;
    }
    return eng::WriteSpritePng(*Paint(size, fullBleed), path);
}

}  // namespace content
