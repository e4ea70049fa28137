/*
 * Paints the screens' pictures in code and shares them through a cache. A public function such as
 * Coin() or Button() hands a key and a painter to Kept, which asks SpriteCache for the picture;
 * the painters keep no state of their own. They work in pixels with y growing upwards, and later
 * shapes cover earlier ones, so the order of the fill calls is the order of the layers. Callers
 * get shared sprites, so changing the pixels or border of one would change it for its other users
 * too.
 */
#include "content/screens/ScreenArt.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpriteCache.hpp"
#include "platform/ui/SpritePainter.hpp"

namespace content::art {
namespace {

using eng::Color;
using eng::Sprite;
using eng::SpriteCache;
using eng::SpritePainter;
using eng::Vec2;

Color WithAlpha(Color c, float a) {
    c.w = a;
    return c;
}

// Scales the three colour channels and leaves alpha alone, so a translucent colour stays as
// translucent.
Color Darker(Color c, float f) {
    return Color(c.x * f, c.y * f, c.z * f, c.w);
}

// Blends alpha along with the colour and does not clamp t: 0 gives a, 1 gives b, and 0.5 turns a
// channel of 0.2 against 1.0 into 0.6.
Color Mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

SpriteRef PaintButton(Color face, Color lip) {
    constexpr int w = 192, h = 160;
    auto s = Sprite::Create("button", w, h);
    SpritePainter p(*s);
    const float r = 52.0f;
    // Soft shadow, lip, face, gloss, thin top highlight.
    p.FillRoundedRect(Vec2(6, 0), Vec2(w - 6, h - 14), r, Color(0, 0, 0, 0.28f));
    // The lip starts at y 6 and the face at y 20, so 14 pixels of lip show below the face and make
    // the button look raised.
    p.FillRoundedRect(Vec2(4, 6), Vec2(w - 4, h - 6), r, lip);
    p.FillRoundedRect(Vec2(4, 20), Vec2(w - 4, h - 4), r, face);
    p.FillRoundedRect(Vec2(16, h * 0.56f), Vec2(w - 16, h - 12), r * 0.6f,
                      WithAlpha(Color(1.0f), 0.22f));
    // Nine-slice border. The side corners end at most 6 + 52 = 58 pixels in, within the 64, so
    // widening the button does not stretch their curves sideways.
    s->border = eng::Vec4(64.0f, 64.0f, 64.0f, 64.0f);
    return s;
}

SpriteRef PaintPanel(Color fill, Color rim) {
    constexpr int n = 192;
    auto s = Sprite::Create("panel", n, n);
    SpritePainter p(*s);
    p.FillRoundedRect(Vec2(4, 0), Vec2(n - 4, n - 8), 60.0f, Color(0, 0, 0, 0.30f));
    // The rim shows as an even 10 pixels around the fill: 12 - 2 at the sides and top, 18 - 8 at
    // the bottom. The shadow shows 8 pixels below it.
    p.FillRoundedRect(Vec2(2, 8), Vec2(n - 2, n - 2), 60.0f, rim);
    p.FillRoundedRect(Vec2(12, 18), Vec2(n - 12, n - 12), 50.0f, fill);
    // The deepest corner curve ends 68 pixels from an edge (8 + 60 or 18 + 50), so a border of 72
    // keeps all the rounding out of the stretched middle.
    s->border = eng::Vec4(72.0f);
    return s;
}

SpriteRef PaintPill() {
    auto s = eng::ProceduralSprites::RoundedRect(128, 128, 62.0f);
    // Leaves 128 - 2 * 63 = 2 pixels in the middle to stretch, with the radius of 62 wholly inside
    // the fixed corners.
    s->border = eng::Vec4(63.0f);
    return s;
}

SpriteRef PaintRibbon(Color face, Color fold) {
    constexpr int w = 640, h = 200;
    auto s = Sprite::Create("ribbon", w, h);
    SpritePainter p(*s);
    const Color tail = Darker(face, 0.78f);
    // Tails sit lower than the band and end in a notch.
    p.FillPolygon({Vec2(0, 20), Vec2(130, 20), Vec2(130, 150), Vec2(0, 150), Vec2(44, 85)}, tail);
    p.FillPolygon(
        {Vec2(w, 20), Vec2(w - 130, 20), Vec2(w - 130, 150), Vec2(w, 150), Vec2(w - 44, 85)}, tail);
    // The folds join the tails to the band. They reach up to y 48 and the band's outline starts at
    // 44, so the band, drawn next, covers their top edge and leaves no gap.
    p.FillPolygon({Vec2(90, 20), Vec2(130, 20), Vec2(130, 48)}, fold);
    p.FillPolygon({Vec2(w - 90, 20), Vec2(w - 130, 20), Vec2(w - 130, 48)}, fold);
    // A darker copy, 4 pixels wider on each side and 6 at top and bottom, is left showing as the
    // band's outline.
    p.FillRoundedRect(Vec2(86, 44), Vec2(w - 86, h - 4), 18.0f, Darker(face, 0.6f));
    p.FillRoundedRect(Vec2(90, 50), Vec2(w - 90, h - 10), 14.0f, face);
    p.FillRoundedRect(Vec2(100, h * 0.60f), Vec2(w - 100, h - 18), 10.0f,
                      WithAlpha(Color(1.0f), 0.20f));
    return s;
}

SpriteRef PaintGlow() {
    constexpr int n = 128;
    auto s = Sprite::Create("glow", n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Samples the pixel's centre, mapped to -1..1. With n = 128 the first and last columns
            // give -0.992 and 0.992, so the glow is symmetrical.
            const float dx = (x + 0.5f) / n * 2.0f - 1.0f;
            const float dy = (y + 0.5f) / n * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Squared falloff: halfway out the alpha is 0.25. The corners lie beyond distance 1,
            // where squaring would make them brighten again, so they are set to 0.
            const float a = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
            s->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, a));
        }
    }
    // The pixels were written directly rather than through a SpritePainter, so the sprite is told
    // once, after the last of them.
    s->MarkChanged();
    return s;
}

SpriteRef PaintCoin() {
    constexpr int n = 128;
    auto s = Sprite::Create("coin", n, n);
    SpritePainter p(*s);
    const Vec2 c(n * 0.5f);
    // The same disc 5 pixels lower and darker shows as the coin's thickness under its rim.
    p.FillCircle(c + Vec2(0, -5), 60.0f, Color(0.62f, 0.36f, 0.02f, 1.0f));
    p.FillCircle(c, 60.0f, Color(0.86f, 0.55f, 0.05f, 1.0f));
    p.FillCircle(c, 51.0f, Color(1.0f, 0.80f, 0.16f, 1.0f));
    p.FillRing(c, 42.0f, 36.0f, Color(0.90f, 0.62f, 0.08f, 1.0f));
    p.FillStar(c, 24.0f, 10.0f, 5, Color(0.92f, 0.64f, 0.08f, 1.0f));
    p.FillCircle(c + Vec2(-24, 26), 9.0f, WithAlpha(Color(1.0f), 0.55f));
    return s;
}

SpriteRef PaintStarOn() {
    constexpr int n = 160;
    auto s = Sprite::Create("star on", n, n);
    SpritePainter p(*s);
    // A five-pointed star reaches 76 up but only about 61.5 down, so its centre is lowered to
    // 75.2. With the shadow 5 lower, that leaves close to 9 pixels free at both top and bottom.
    const Vec2 c(n * 0.5f, n * 0.47f);
    p.FillStar(c + Vec2(0, -5), 76.0f, 36.0f, 5, Color(0.70f, 0.38f, 0.02f, 1.0f));
    p.FillStar(c, 76.0f, 36.0f, 5, Color(1.0f, 0.72f, 0.08f, 1.0f));
    p.FillStar(c + Vec2(0, 6), 56.0f, 27.0f, 5, Color(1.0f, 0.86f, 0.25f, 1.0f));
    p.FillCircle(c + Vec2(-16, 24), 8.0f, WithAlpha(Color(1.0f), 0.7f));
    return s;
}

SpriteRef PaintStarOff() {
    constexpr int n = 160;
    auto s = Sprite::Create("star off", n, n);
    SpritePainter p(*s);
    // Centre and radii match PaintStarOn, so swapping the two pictures does not move the star.
    // Change them together.
    const Vec2 c(n * 0.5f, n * 0.47f);
    p.FillStar(c + Vec2(0, -5), 76.0f, 36.0f, 5, Color(0.20f, 0.22f, 0.32f, 1.0f));
    p.FillStar(c, 76.0f, 36.0f, 5, Color(0.50f, 0.54f, 0.66f, 1.0f));
    p.FillStar(c + Vec2(0, 6), 56.0f, 27.0f, 5, Color(0.62f, 0.66f, 0.78f, 1.0f));
    return s;
}

SpriteRef PaintSparkle() {
    constexpr int n = 96;
    auto s = Sprite::Create("sparkle", n, n);
    SpritePainter p(*s);
    p.FillStar(Vec2(n * 0.5f), 46.0f, 10.0f, 4, Color(1.0f, 0.95f, 0.6f, 1.0f));
    // The circle's radius equals the star's inner radius, so it whitens the hub and leaves the
    // four rays coloured.
    p.FillCircle(Vec2(n * 0.5f), 10.0f, Color(1.0f));
    return s;
}

SpriteRef PaintShopBag() {
    constexpr int n = 160;
    auto s = Sprite::Create("shop bag", n, n);
    SpritePainter p(*s);
    const Color body(1.0f, 0.76f, 0.18f, 1.0f);
    const Color dark(0.72f, 0.42f, 0.05f, 1.0f);
    // A full ring, drawn first: the bag's outline reaches y 112 and hides the lower part, leaving
    // an arch as the handle.
    p.FillRing(Vec2(80, 104), 36.0f, 25.0f, dark);
    p.FillRoundedRect(Vec2(20, 10), Vec2(140, 112), 20.0f, dark);
    p.FillRoundedRect(Vec2(24, 18), Vec2(136, 108), 18.0f, body);
    // The lighter flap covers only the top 16 pixels of the body, and the two dark holes sit just
    // under it.
    p.FillRect(Vec2(24, 92), Vec2(136, 108), Color(1.0f, 0.86f, 0.40f, 1.0f));
    p.FillCircle(Vec2(52, 86), 7.0f, dark);
    p.FillCircle(Vec2(108, 86), 7.0f, dark);
    p.FillStar(Vec2(80, 52), 26.0f, 11.0f, 5, Color(1.0f, 1.0f, 1.0f, 0.9f));
    return s;
}

SpriteRef PaintSpeaker(bool on) {
    constexpr int n = 128;
    auto s = Sprite::Create(on ? "speaker on" : "speaker off", n, n);
    SpritePainter p(*s);
    const Color c(1.0f);
    p.FillRoundedRect(Vec2(14, 46), Vec2(44, 82), 6.0f, c);
    p.FillPolygon({Vec2(36, 46), Vec2(70, 18), Vec2(70, 110), Vec2(36, 82)}, c);
    if (on) {
        // Two sound waves: arcs to the right of the cone, drawn as short strokes.
        for (float radius : {24.0f, 44.0f}) {
            constexpr int kSteps = 10;
            for (int i = 0; i < kSteps; ++i) {
                // Each wave spans -0.9 to 0.9 radians in steps of 0.18. One stroke's end angle is
                // the next one's start, so the arc has no gaps, and 1.8f * i is already a float,
                // so dividing by kSteps does not truncate.
                const float a0 = -0.9f + 1.8f * i / kSteps, a1 = -0.9f + 1.8f * (i + 1) / kSteps;
                p.StrokeLine(Vec2(70.0f + radius * std::cos(a0), 64.0f + radius * std::sin(a0)),
                             Vec2(70.0f + radius * std::cos(a1), 64.0f + radius * std::sin(a1)),
                             9.0f, c);
            }
        }
    } else {
        // The cross is centred on (100, 64), level with the cone's middle and in the space the
        // waves take when sound is on.
        p.StrokeLine(Vec2(82, 42), Vec2(118, 86), 11.0f, c);
        p.StrokeLine(Vec2(82, 86), Vec2(118, 42), 11.0f, c);
    }
    return s;
}

SpriteRef PaintSkull() {
    constexpr int n = 128;
    auto s = Sprite::Create("skull", n, n);
    SpritePainter p(*s);
    const Color bone(0.96f, 0.94f, 0.90f, 1.0f);
    const Color hole(0.16f, 0.12f, 0.20f, 1.0f);
    p.FillCircle(Vec2(64, 72), 48.0f, bone);
    // The jaw goes up to y 60, well into the cranium, whose lowest point is y 24, so the two read
    // as one shape.
    p.FillRoundedRect(Vec2(34, 12), Vec2(94, 60), 12.0f, bone);
    p.FillCircle(Vec2(44, 70), 15.0f, hole);
    p.FillCircle(Vec2(84, 70), 15.0f, hole);
    p.FillPolygon({Vec2(64, 52), Vec2(56, 38), Vec2(72, 38)}, hole);
    for (int i = 0; i < 3; ++i) {
        const float x = 46.0f + i * 14.0f;
        // The gaps between the teeth start 2 pixels above the jaw's bottom edge at y 12, which
        // keeps the jaw joined below them.
        p.FillRect(Vec2(x, 14), Vec2(x + 4, 30), hole);
    }
    return s;
}

SpriteRef PaintVideoIcon() {
    constexpr int n = 128;
    auto s = Sprite::Create("video", n, n);
    SpritePainter p(*s);
    const Color c(1.0f);
    p.FillRoundedRect(Vec2(8, 30), Vec2(88, 98), 16.0f, c);
    // The lens narrows towards the body and stops 4 pixels short of it, so the two parts stay
    // distinct at small sizes.
    p.FillPolygon({Vec2(92, 64), Vec2(122, 36), Vec2(122, 92)}, c);
    p.FillPolygon({Vec2(36, 46), Vec2(36, 82), Vec2(66, 64)}, Color(0.18f, 0.55f, 0.12f, 1.0f));
    return s;
}

SpriteRef PaintClose() {
    constexpr int n = 128;
    auto s = Sprite::Create("close", n, n);
    SpritePainter p(*s);
    p.FillCircle(Vec2(64, 60), 60.0f, Color(0.55f, 0.08f, 0.10f, 1.0f));
    // Smaller by 2 and higher by 6 than the dark disc, so the dark one shows as an 8-pixel lip at
    // the bottom. The cross is centred on this disc at (64, 66), not on the sprite.
    p.FillCircle(Vec2(64, 66), 58.0f, Color(0.93f, 0.26f, 0.26f, 1.0f));
    p.StrokeLine(Vec2(42, 44), Vec2(86, 88), 15.0f, Color(1.0f));
    p.StrokeLine(Vec2(42, 88), Vec2(86, 44), 15.0f, Color(1.0f));
    return s;
}

SpriteRef PaintBadge() {
    constexpr int n = 96;
    auto s = Sprite::Create("badge", n, n);
    SpritePainter p(*s);
    p.FillCircle(Vec2(48), 46.0f, Color(1.0f));
    p.FillCircle(Vec2(48), 40.0f, Color(0.95f, 0.18f, 0.22f, 1.0f));
    p.FillRoundedRect(Vec2(42, 38), Vec2(54, 78), 6.0f, Color(1.0f));
    // The dot of the exclamation mark: its top is at y 31 and the bar starts at 38, leaving a
    // 7-pixel gap.
    p.FillCircle(Vec2(48, 24), 7.0f, Color(1.0f));
    return s;
}

SpriteRef PaintRing() {
    return eng::ProceduralSprites::Ring(256, 30.0f);
}

SpriteRef PaintDisc() {
    return eng::ProceduralSprites::Circle(256);
}

SpriteRef PaintShield() {
    constexpr int n = 160;
    auto s = Sprite::Create("shield", n, n);
    SpritePainter p(*s);
    // Both outlines mirror around x = 80 and list their points in the same order, starting from
    // the bottom tip. The inner one is 10 to 14 pixels in from the outer, which leaves the dark
    // rim.
    const std::vector<Vec2> outer{Vec2(80, 6),   Vec2(132, 40), Vec2(140, 128),
                                  Vec2(80, 152), Vec2(20, 128), Vec2(28, 40)};
    const std::vector<Vec2> inner{Vec2(80, 20),  Vec2(122, 48), Vec2(128, 120),
                                  Vec2(80, 140), Vec2(32, 120), Vec2(38, 48)};
    p.FillPolygon(outer, Color(0.10f, 0.34f, 0.70f, 1.0f));
    p.FillPolygon(inner, Color(0.26f, 0.62f, 1.0f, 1.0f));
    p.StrokeLine(Vec2(54, 80), Vec2(74, 58), 13.0f, Color(1.0f));
    // Starts where the short stroke ends, at (74, 58), so the two form a single tick.
    p.StrokeLine(Vec2(74, 58), Vec2(110, 102), 13.0f, Color(1.0f));
    return s;
}

SpriteRef PaintHand() {
    constexpr int n = 160;
    auto s = Sprite::Create("hand", n, n);
    SpritePainter p(*s);
    const Color skin(1.0f, 0.86f, 0.74f, 1.0f);
    const Color line(0.35f, 0.22f, 0.20f, 1.0f);
    // A ripple around the fingertip, drawn first so that the finger covers its middle.
    p.FillRing(Vec2(62, 132), 24.0f, 16.0f, WithAlpha(Color(1.0f), 0.8f));
    p.FillRoundedRect(Vec2(46, 40), Vec2(80, 140), 17.0f, line);
    p.FillRoundedRect(Vec2(50, 44), Vec2(76, 136), 13.0f, skin);
    p.FillRoundedRect(Vec2(40, 6), Vec2(130, 86), 30.0f, line);
    p.FillRoundedRect(Vec2(44, 10), Vec2(126, 82), 26.0f, skin);
    // Repaints the finger's skin over the palm, whose outline would otherwise cut across the
    // finger between y 82 and 86.
    p.FillRoundedRect(Vec2(50, 44), Vec2(76, 100), 13.0f, skin);
    return s;
}

SpriteRef PaintGirlBody() {
    constexpr int w = 256, h = 320;
    auto s = Sprite::Create("girl", w, h);
    SpritePainter p(*s);
    const Color hair(0.36f, 0.20f, 0.12f, 1.0f);
    const Color skin(1.0f, 0.84f, 0.72f, 1.0f);
    const Color dress(0.95f, 0.36f, 0.52f, 1.0f);
    const Color dressDark(0.78f, 0.22f, 0.38f, 1.0f);
    const Color eye(0.18f, 0.12f, 0.16f, 1.0f);
    // Legs, dress, head with hair and pigtails.
    p.FillRoundedRect(Vec2(98, 0), Vec2(120, 60), 10.0f, skin);
    p.FillRoundedRect(Vec2(136, 0), Vec2(158, 60), 10.0f, skin);
    // The legs reach y 60 and the hem is at y 40, so the dress must come after them to hide their
    // tops.
    p.FillPolygon({Vec2(60, 40), Vec2(196, 40), Vec2(154, 170), Vec2(102, 170)}, dressDark);
    p.FillPolygon({Vec2(68, 48), Vec2(188, 48), Vec2(150, 166), Vec2(106, 166)}, dress);
    p.FillRect(Vec2(104, 150), Vec2(152, 170), dressDark);
    p.FillCircle(Vec2(48, 236), 30.0f, hair);
    p.FillCircle(Vec2(208, 236), 30.0f, hair);
    p.FillCircle(Vec2(128, 236), 74.0f, hair);
    // Set 8 lower than the hair and 12 smaller, so 20 pixels of hair show above the face and only
    // 4 below the chin.
    p.FillCircle(Vec2(128, 228), 62.0f, skin);
    // The fringe has to follow the face, as it covers the top of the forehead.
    p.FillPolygon({Vec2(66, 250), Vec2(128, 300), Vec2(190, 250), Vec2(160, 276), Vec2(96, 276)},
                  hair);
    // Sad eyes, brows, mouth and a tear.
    p.StrokeLine(Vec2(92, 246), Vec2(112, 240), 5.0f, eye);
    p.StrokeLine(Vec2(164, 246), Vec2(144, 240), 5.0f, eye);
    p.FillCircle(Vec2(104, 226), 8.0f, eye);
    p.FillCircle(Vec2(152, 226), 8.0f, eye);
    // The mouth's middle is 8 pixels higher than its corners, which turns it down.
    p.StrokeLine(Vec2(112, 190), Vec2(128, 198), 5.0f, eye);
    p.StrokeLine(Vec2(128, 198), Vec2(144, 190), 5.0f, eye);
    p.FillCircle(Vec2(98, 204), 7.0f, Color(0.45f, 0.75f, 1.0f, 1.0f));
    // A triangle with its point upwards over the circle makes the drop shape of the tear.
    p.FillPolygon({Vec2(92, 206), Vec2(104, 206), Vec2(98, 218)}, Color(0.45f, 0.75f, 1.0f, 1.0f));
    p.FillCircle(Vec2(82, 208), 10.0f, Color(1.0f, 0.6f, 0.6f, 0.5f));
    p.FillCircle(Vec2(174, 208), 10.0f, Color(1.0f, 0.6f, 0.6f, 0.5f));
    return s;
}

SpriteRef PaintGirlArm() {
    constexpr int w = 48, h = 128;
    auto s = Sprite::Create("girl arm", w, h);
    SpritePainter p(*s);
    // Shoulder at the top, hand at the bottom: the lose screen turns the arm around its top edge.
    // The sleeve and skin colours repeat those in PaintGirlBody and have to change with them.
    p.FillRoundedRect(Vec2(8, 16), Vec2(40, 124), 15.0f, Color(0.95f, 0.36f, 0.52f, 1.0f));
    p.FillRoundedRect(Vec2(10, 50), Vec2(38, 80), 12.0f, Color(1.0f, 0.84f, 0.72f, 1.0f));
    p.FillCircle(Vec2(24, 18), 16.0f, Color(1.0f, 0.84f, 0.72f, 1.0f));
    return s;
}

SpriteRef PaintBladeIcon(Color blade) {
    constexpr int n = 192;
    auto s = Sprite::Create("blade", n, n);
    SpritePainter p(*s);
    const Color edge = Mix(blade, Color(1.0f), 0.5f);
    p.StrokeLine(Vec2(40, 40), Vec2(160, 160), 26.0f, Darker(blade, 0.7f));
    // 8 narrower than the stroke beneath, so about 4 pixels of the darker shade edge the blade on
    // each side.
    p.StrokeLine(Vec2(44, 44), Vec2(160, 160), 18.0f, blade);
    // Runs 4 pixels to the right of the blade's diagonal, so the light falls on one side and not
    // along the middle.
    p.StrokeLine(Vec2(60, 56), Vec2(156, 152), 5.0f, edge);
    // The guard crosses the blade at a right angle at (42, 42); the handle comes last and covers
    // the blade's lower end.
    p.StrokeLine(Vec2(22, 62), Vec2(62, 22), 16.0f, Color(0.85f, 0.65f, 0.15f, 1.0f));
    p.StrokeLine(Vec2(12, 12), Vec2(40, 40), 18.0f, Color(0.25f, 0.16f, 0.12f, 1.0f));
    return s;
}

// Painted once per engine and kept: a level load then only points images at the pictures.
SpriteRef Kept(const std::string& key, const std::function<SpriteRef()>& paint) {
    // The prefix keeps these names apart from keys that other code puts into the same cache.
    return SpriteCache::Get().Find("screens/" + key, paint);
}

}  // namespace

SpriteRef Button(Color face, Color lip) {
    // The key holds both colours, so each pair gets its own picture. The lambda borrows the
    // parameters by reference, so it may only run before this function returns.
    return Kept(SpriteCache::Key("button", {face, lip}), [&] { return PaintButton(face, lip); });
}

SpriteRef Panel(Color fill, Color rim) {
    return Kept(SpriteCache::Key("panel", {fill, rim}), [&] { return PaintPanel(fill, rim); });
}

SpriteRef Ribbon(Color face, Color fold) {
    return Kept(SpriteCache::Key("ribbon", {face, fold}), [&] { return PaintRibbon(face, fold); });
}

SpriteRef Speaker(bool on) {
    // Two fixed keys are enough, as the flag is the only thing that changes the picture.
    return Kept(on ? "speaker on" : "speaker off", [on] { return PaintSpeaker(on); });
}

SpriteRef BladeIcon(Color blade) {
    return Kept(SpriteCache::Key("blade", {blade}), [&] { return PaintBladeIcon(blade); });
}

SpriteRef Pill() {
    // A picture without parameters is found by its name alone, so the names from here on must
    // differ; a repeated one would return another function's picture.
    return Kept("Pill", PaintPill);
}

SpriteRef Glow() {
    return Kept("Glow", PaintGlow);
}

SpriteRef Coin() {
    return Kept("Coin", PaintCoin);
}

SpriteRef StarOn() {
    return Kept("StarOn", PaintStarOn);
}

SpriteRef StarOff() {
    return Kept("StarOff", PaintStarOff);
}

SpriteRef Sparkle() {
    return Kept("Sparkle", PaintSparkle);
}

SpriteRef ShopBag() {
    return Kept("ShopBag", PaintShopBag);
}

SpriteRef Skull() {
    return Kept("Skull", PaintSkull);
}

SpriteRef VideoIcon() {
    return Kept("VideoIcon", PaintVideoIcon);
}

SpriteRef Close() {
    return Kept("Close", PaintClose);
}

SpriteRef Badge() {
    return Kept("Badge", PaintBadge);
}

SpriteRef Ring() {
    return Kept("Ring", PaintRing);
}

SpriteRef Disc() {
    return Kept("Disc", PaintDisc);
}

SpriteRef Shield() {
    return Kept("Shield", PaintShield);
}

SpriteRef Hand() {
    return Kept("Hand", PaintHand);
}

SpriteRef GirlBody() {
    return Kept("GirlBody", PaintGirlBody);
}

SpriteRef GirlArm() {
    // One sprite serves both of the girl's arms, so it has to look right on either side.
    return Kept("GirlArm", PaintGirlArm);
}

}  // namespace content::art
