/*
 * Paints the shop's sprites in code and hands them out through the sprite cache. Each public
 * function looks up a key, and its painter supplies the picture when the cache has none. Callers
 * may share one sprite, so changing its pixels would show wherever it is used.
 */
#include "content/shop/ShopArt.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpriteCache.hpp"
#include "platform/ui/SpritePainter.hpp"

namespace content::shop_art {

using eng::Color;
using eng::Vec2;

namespace {

// Three nested rounded boxes: an ink outline, the lip, and a face starting 11 units higher, which
// leaves the lip visible as a strip along the bottom.
std::shared_ptr<eng::Sprite> PaintButtonFace(Color face, Color lip) {
    auto s = eng::Sprite::Create("shop button", 96, 96);
    eng::SpritePainter p(*s);
    p.FillRoundedRect(Vec2(0.0f), Vec2(96.0f), 30.0f, kInk);
    p.FillRoundedRect(Vec2(5.0f), Vec2(91.0f), 25.0f, lip);
    p.FillRoundedRect(Vec2(5.0f, 16.0f), Vec2(91.0f), 25.0f, face);
    p.FillRoundedRect(Vec2(14.0f, 62.0f), Vec2(82.0f, 84.0f), 10.0f,
                      Color(1.0f, 1.0f, 1.0f, 0.22f));
    // The border exceeds the corner radius of 30, so slicing keeps the corners whole and stretches
    // only the middle 32 pixels.
    s->border = eng::Vec4(32.0f);
    return s;
}

std::shared_ptr<eng::Sprite> PaintCard() {
    auto s = eng::Sprite::Create("shop card", 96, 96);
    eng::SpritePainter p(*s);
    p.FillRoundedRect(Vec2(0.0f), Vec2(96.0f), 26.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    p.FillRoundedRect(Vec2(5.0f), Vec2(91.0f), 22.0f, Color(1.0f));
    // As with the button, 28 covers the corner radius of 26.
    s->border = eng::Vec4(28.0f);
    return s;
}

std::shared_ptr<eng::Sprite> PaintGlow() {
    const int n = 128;
    auto s = eng::Sprite::Create("shop glow", n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Distance from the centre to the pixel's middle, as a share of the radius. Squaring
            // the falloff softens the edge: halfway out alpha is 0.25, and the corners, beyond 1,
            // clamp to 0.
            const float d = std::hypot(x + 0.5f - n * 0.5f, y + 0.5f - n * 0.5f) / (n * 0.5f);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            s->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, a * a));
        }
    }
    s->MarkChanged();
    return s;
}

std::shared_ptr<eng::Sprite> PaintRays() {
    const int n = 256;
    auto s = eng::Sprite::Create("shop rays", n, n);
    eng::SpritePainter p(*s);
    const Vec2 c(n * 0.5f);
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        // Rays start 30 degrees apart and fill 45 percent of each step: ray 1 runs from 30 to 43.5
        // degrees.
        const float a0 = 6.2831853f * (i + 0.0f) / rays, a1 = 6.2831853f * (i + 0.45f) / rays;
        p.FillPolygon({c, c + Vec2(std::cos(a0), std::sin(a0)) * (n * 0.5f),
                       c + Vec2(std::cos(a1), std::sin(a1)) * (n * 0.5f)},
                      Color(1.0f, 1.0f, 1.0f, 0.5f));
    }
    // Fade towards the rim.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(x + 0.5f - c.x, y + 0.5f - c.y) / (n * 0.5f);
            Color px = s->GetPixel(x, y);
            // Scales the painted alpha, so a ray of 0.5 drops to 0.25 halfway out and to nothing
            // at the rim.
            px.w *= std::clamp(1.0f - d, 0.0f, 1.0f);
            s->SetPixel(x, y, px);
        }
    }
    s->MarkChanged();
    return s;
}

std::shared_ptr<eng::Sprite> PaintExclamation() {
    auto s = eng::Sprite::Create("shop badge", 96, 96);
    eng::SpritePainter p(*s);
    p.FillCircle(Vec2(48.0f), 47.0f, Color(1.0f));
    p.FillCircle(Vec2(48.0f), 41.0f, Color(0.92f, 0.16f, 0.2f, 1.0f));
    // With y running upward, the bar ends at 36 and the dot below it reaches 31.5, leaving a small
    // gap.
    p.FillRoundedRect(Vec2(41.0f, 36.0f), Vec2(55.0f, 78.0f), 6.0f, Color(1.0f));
    p.FillCircle(Vec2(48.0f, 24.0f), 7.5f, Color(1.0f));
    return s;
}

std::shared_ptr<eng::Sprite> PaintPlayIcon() {
    auto s = eng::Sprite::Create("shop play", 96, 96);
    eng::SpritePainter p(*s);
    p.FillCircle(Vec2(48.0f), 46.0f, Color(1.0f));
    p.FillCircle(Vec2(48.0f), 38.0f, Color(0.45f, 0.2f, 0.75f, 1.0f));
    // The corners average to x = 48.7, so the triangle looks centred in the disc.
    p.FillPolygon({Vec2(38.0f, 28.0f), Vec2(70.0f, 48.0f), Vec2(38.0f, 68.0f)}, Color(1.0f));
    return s;
}

}  // namespace

// A level load only points the shop's images at these.
std::shared_ptr<eng::Sprite> ButtonFace(Color face, Color lip) {
    // Both colours belong to the key; without them, buttons of different colours would get the
    // same sprite. The painter captures its arguments by reference, so it must run before this
    // function returns.
    return eng::SpriteCache::Get().Find(eng::SpriteCache::Key("shop/button", {face, lip}),
                                        [&] { return PaintButtonFace(face, lip); });
}

std::shared_ptr<eng::Sprite> Card() {
    return eng::SpriteCache::Get().Find("shop/Card", PaintCard);
}

std::shared_ptr<eng::Sprite> Glow() {
    return eng::SpriteCache::Get().Find("shop/Glow", PaintGlow);
}

std::shared_ptr<eng::Sprite> Rays() {
    return eng::SpriteCache::Get().Find("shop/Rays", PaintRays);
}

std::shared_ptr<eng::Sprite> Exclamation() {
    return eng::SpriteCache::Get().Find("shop/Exclamation", PaintExclamation);
}

std::shared_ptr<eng::Sprite> PlayIcon() {
    return eng::SpriteCache::Get().Find("shop/PlayIcon", PaintPlayIcon);
}

std::shared_ptr<eng::Sprite> Coin() {
    // Wrapped in a lambda because the shared coin painter needs a size.
    return eng::SpriteCache::Get().Find("shop/Coin",
                                        [] { return eng::ProceduralSprites::Coin(96); });
}

}  // namespace content::shop_art
