/*
 * Holds a fixed list of adverts and paints their artwork in code, with no image files.
 * PaintPicture lays down a gradient and then calls the scene painter that matches the art value;
 * PaintIcon draws a simpler white symbol on the accent colour. Positions count upwards from the
 * bottom edge, and later shapes cover earlier ones, so the drawing order matters. Nothing is
 * random, so the same size gives the same picture.
 */
#include "platform/ads/AdCreative.hpp"

#include <cmath>

#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpritePainter.hpp"

namespace eng {

namespace {

// Takes the colour as 0xRRGGBB and makes it opaque: 0xff5a7a gives 255/255, 90/255 and 122/255.
Color Rgb(int hex) {
    return Color(static_cast<float>((hex >> 16) & 0xff) / 255.0f,
                 static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                 static_cast<float>(hex & 0xff) / 255.0f, 1.0f);
}

Color Mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

void Gradient(SpritePainter& p, int w, int h, Color top, Color bottom) {
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 lets the last row reach the top colour exactly. The floor of 1 avoids
        // division by zero for a picture one row high, which then takes the bottom colour.
        const float t = static_cast<float>(y) / static_cast<float>(std::max(1, h - 1));
        p.FillRect(Vec2(0.0f, static_cast<float>(y)), Vec2(static_cast<float>(w), y + 1.0f),
                   Mix(bottom, top, t));
    }
}

void PaintBubbles(SpritePainter& p, float w, float h) {
    const Color colours[] = {Rgb(0xff5a7a), Rgb(0xffc93c), Rgb(0x3cd3ff), Rgb(0x7dff6b),
                             Rgb(0xb66bff)};
    // Seven bubbles of diameter 2r fill the width exactly, as 14r = w.
    const float r = w / 14.0f;
    int i = 0;
    for (int row = 0; row < 5; ++row) {
        // The index i advances even for a skipped bubble, so the colour pattern does not depend on
        // which ones are drawn.
        for (int col = 0; col < 7; ++col, ++i) {
            const float x = r + col * 2.0f * r + (row % 2) * r;
            const float y = h - r - row * 1.75f * r;
            // Odd rows are shifted by one radius, which puts their seventh centre at 14r = w, on
            // the right edge. It is skipped, leaving six bubbles in those rows.
            if (x > w - r * 0.5f) continue;
            // One step along a row moves the index by 7, which is 2 modulo 5, so side-by-side
            // bubbles differ in colour. Row 1, column 0 has i = 7, and (49 + 3) % 5 picks entry 2.
            const Color c = colours[(i * 7 + row * 3) % 5];
            p.FillCircle(Vec2(x, y), r * 0.94f, c);
            p.FillCircle(Vec2(x - r * 0.3f, y + r * 0.3f), r * 0.25f, Color(1, 1, 1, 0.55f));
        }
    }
    // The shooter at the bottom with its aiming line.
    p.StrokeLine(Vec2(w * 0.5f, h * 0.12f), Vec2(w * 0.68f, h * 0.45f), r * 0.18f,
                 Color(1, 1, 1, 0.7f));
    p.FillCircle(Vec2(w * 0.5f, h * 0.12f), r * 1.1f, colours[1]);
    p.FillCircle(Vec2(w * 0.5f - r * 0.35f, h * 0.12f + r * 0.35f), r * 0.3f, Color(1, 1, 1, 0.6f));
}

void PaintFarm(SpritePainter& p, float w, float h) {
    p.FillCircle(Vec2(w * 0.8f, h * 0.8f), h * 0.12f, Rgb(0xfff07a));
    // The hills are huge circles centred below the picture, so just their caps show. This one
    // peaks at 1.35h - 0.9h = 0.45h, and the next at 0.35h.
    p.FillCircle(Vec2(w * 0.25f, -h * 0.9f), h * 1.35f, Rgb(0x6fcf4a));
    p.FillCircle(Vec2(w * 0.85f, -h * 1.1f), h * 1.45f, Rgb(0x4fb43a));
    // A red barn with a white cross on its door.
    const float bx = w * 0.52f, by = h * 0.22f, bw = w * 0.26f, bh = h * 0.28f;
    p.FillRect(Vec2(bx, by), Vec2(bx + bw, by + bh), Rgb(0xd93a2b));
    // The roof overhangs the walls by 8% of the barn's width on each side.
    p.FillPolygon({Vec2(bx - bw * 0.08f, by + bh), Vec2(bx + bw * 1.08f, by + bh),
                   Vec2(bx + bw * 0.5f, by + bh * 1.55f)},
                  Rgb(0x8c2a1e));
    p.FillRect(Vec2(bx + bw * 0.33f, by), Vec2(bx + bw * 0.67f, by + bh * 0.6f), Rgb(0xf4efe6));
    p.StrokeLine(Vec2(bx + bw * 0.35f, by + 2), Vec2(bx + bw * 0.65f, by + bh * 0.58f), 5,
                 Rgb(0xd93a2b));
    p.StrokeLine(Vec2(bx + bw * 0.65f, by + 2), Vec2(bx + bw * 0.35f, by + bh * 0.58f), 5,
                 Rgb(0xd93a2b));
    // Rows of crops.
    for (int i = 0; i < 6; ++i) {
        // The last plant of the upper row ends near 0.457w, short of the roof's left edge at about
        // 0.499w.
        const float x = w * 0.08f + i * w * 0.065f;
        p.FillCircle(Vec2(x, h * 0.18f), w * 0.025f, Rgb(0xffa31a));
        p.FillCircle(Vec2(x + w * 0.03f, h * 0.3f), w * 0.022f, Rgb(0xffd23f));
    }
}

void PaintSpace(SpritePainter& p, float w, float h) {
    for (int i = 0; i < 40; ++i) {
        // Wrapping large steps by the picture size scatters the stars repeatably. At a width of
        // 430, star 5 lands at x = 486.55 - 430 = 56.55.
        const float x = std::fmod(i * 97.31f, w), y = std::fmod(i * 53.77f + 11.0f, h);
        p.FillCircle(Vec2(x, y), 1.0f + (i % 3), Color(1, 1, 1, 0.5f + 0.15f * (i % 3)));
    }
    p.FillCircle(Vec2(w * 0.72f, h * 0.68f), h * 0.2f, Rgb(0xff8a3d));
    p.FillRing(Vec2(w * 0.72f, h * 0.68f), h * 0.33f, h * 0.28f, Color(1.0f, 0.85f, 0.6f, 0.7f));
    // A rocket with its flame.
    const Vec2 c(w * 0.3f, h * 0.35f);
    // The flame hangs from the base of the body, its tip at 0.35h - 0.34h = 0.01h, just inside the
    // picture.
    p.FillPolygon({c + Vec2(-h * 0.06f, -h * 0.16f), c + Vec2(0.0f, -h * 0.34f),
                   c + Vec2(h * 0.06f, -h * 0.16f)},
                  Rgb(0xffcc33));
    p.FillRoundedRect(c + Vec2(-h * 0.07f, -h * 0.16f), c + Vec2(h * 0.07f, h * 0.16f), h * 0.06f,
                      Rgb(0xf2f4ff));
    // The nose starts 0.02h below the top of the body, so it covers the body's rounded upper
    // corners.
    p.FillPolygon(
        {c + Vec2(-h * 0.07f, h * 0.14f), c + Vec2(0.0f, h * 0.3f), c + Vec2(h * 0.07f, h * 0.14f)},
        Rgb(0xe8344e));
    p.FillCircle(c + Vec2(0.0f, h * 0.04f), h * 0.035f, Rgb(0x3cc8ff));
}

void PaintTower(SpritePainter& p, float w, float h) {
    const Color colours[] = {Rgb(0xff4d6d), Rgb(0xffb703), Rgb(0x06d6a0), Rgb(0x118ab2),
                             Rgb(0x8338ec)};
    float y = h * 0.06f;
    for (int i = 0; i < 8; ++i) {
        const float bw = w * (0.42f - i * 0.025f);
        // Blocks lean alternately right and left by 0, 1 or 2 steps of 0.02w. The first four
        // shifts are 0, +0.02w, -0.04w and 0.
        const float shift = (i % 2 ? 1.0f : -1.0f) * w * 0.02f * static_cast<float>(i % 3);
        const float x = w * 0.5f - bw * 0.5f + shift;
        p.FillRoundedRect(Vec2(x, y), Vec2(x + bw, y + h * 0.1f), 6, colours[i % 5]);
        p.FillRect(Vec2(x + 6, y + h * 0.075f), Vec2(x + bw - 6, y + h * 0.09f),
                   Color(1, 1, 1, 0.35f));
        // The step exceeds the block height by 0.005h, which leaves a thin gap. The eighth block
        // ends at 0.06h + 7 * 0.105h + 0.1h = 0.895h, just under the falling block at 0.9h.
        y += h * 0.105f;
    }
    // The falling block, not yet placed.
    p.FillRoundedRect(Vec2(w * 0.58f, h * 0.9f), Vec2(w * 0.84f, h * 0.99f), 6, colours[2]);
}

void PaintGarden(SpritePainter& p, float w, float h) {
    const Color petals[] = {Rgb(0xff6fa8), Rgb(0xffd166), Rgb(0xa78bfa), Rgb(0xff8c42)};
    for (int i = 0; i < 5; ++i) {
        const float x = w * (0.12f + i * 0.19f), top = h * (0.55f + 0.08f * (i % 2));
        p.StrokeLine(Vec2(x, 0.0f), Vec2(x, top), 7, Rgb(0x2f9e44));
        p.FillCircle(Vec2(x + 16, top * 0.5f), 14, Rgb(0x51cf66));
        for (int k = 0; k < 6; ++k) {
            // 1.0472 is about pi / 3, so six petals go once round. Their offsets and radii are
            // fixed pixels while stems scale with the picture, so another picture size changes the
            // flower's proportions.
            const float a = k * 1.0472f;
            p.FillCircle(Vec2(x + std::cos(a) * 26, top + std::sin(a) * 26), 20, petals[i % 4]);
        }
        // Drawn after the petals to cover the hole between them: they begin 26 - 20 = 6 pixels
        // from the centre, and this disc has radius 16.
        p.FillCircle(Vec2(x, top), 16, Rgb(0xfff3b0));
    }
    // Letter tiles along the bottom.
    for (int i = 0; i < 5; ++i) {
        const float x = w * 0.1f + i * w * 0.165f;
        p.FillRoundedRect(Vec2(x, h * 0.05f), Vec2(x + w * 0.14f, h * 0.05f + w * 0.14f), 10,
                          Rgb(0xfff8e7));
    }
}

}  // namespace

const std::vector<AdCreative>& AdCreative::All() {
    // Built once on first use and constant afterwards, so pointers to its entries stay valid and
    // can identify an advert. Each row fills the members in their declaration order, so reordering
    // the struct means reordering these values.
    static const std::vector<AdCreative> all = {
        {"Bubble Harbor", "Pop, match and sail the seven seas", "1000+ levels of bubble fun!",
         "PLAY FREE", 4.7f, Rgb(0x1e88e5), Rgb(0x0d2b6b), Rgb(0xffc93c), Art::Bubbles},
        {"Tiny Farm Tycoon", "Grow crops, raise a farm empire", "Your farm is waiting!", "INSTALL",
         4.6f, Rgb(0x8fd3ff), Rgb(0x2e7d32), Rgb(0xff7a1a), Art::Farm},
        {"Galaxy Drift", "Race rockets through the stars", "Can you reach orbit?", "INSTALL", 4.5f,
         Rgb(0x2a1b5c), Rgb(0x07051a), Rgb(0xff4f8b), Art::Space},
        {"Block Stack 3D", "Stack higher than your friends", "Only 1% reach the top!", "PLAY NOW",
         4.4f, Rgb(0xff9a8b), Rgb(0x5f2c82), Rgb(0x06d6a0), Art::Tower},
        {"Word Garden", "Relaxing word puzzles every day", "Grow words, grow flowers", "INSTALL",
         4.8f, Rgb(0xffd3a5), Rgb(0xfd6585), Rgb(0x2f9e44), Art::Garden},
    };
    return all;
}

std::shared_ptr<Sprite> AdCreative::PaintPicture(int width, int height) const {
    auto sprite = Sprite::Create(appName + " picture", width, height);
    SpritePainter p(*sprite);
    // Both ends are lighter or closer to the top colour than the advert's own gradient, which sets
    // the picture apart from the background behind it.
    Gradient(p, width, height, Mix(top, Color(1.0f), 0.15f), Mix(bottom, top, 0.35f));
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // There is no default case: an Art value without a case here would get the bare gradient.
    switch (art) {
        case Art::Bubbles:
            PaintBubbles(p, w, h);
            break;
        case Art::Farm:
            PaintFarm(p, w, h);
            break;
        case Art::Space:
            PaintSpace(p, w, h);
            break;
        case Art::Tower:
            PaintTower(p, w, h);
            break;
        case Art::Garden:
            PaintGarden(p, w, h);
            break;
    }
    return sprite;
}

std::shared_ptr<Sprite> AdCreative::PaintIcon(int size) const {
    auto sprite = Sprite::Create(appName + " icon", size, size);
    SpritePainter p(*sprite);
    const float s = static_cast<float>(size);
    p.FillRoundedRect(Vec2(0.0f), Vec2(s), s * 0.22f, accent);
    // A faint white panel over the upper half gives the icon its gloss.
    p.FillRoundedRect(Vec2(s * 0.04f, s * 0.5f), Vec2(s * 0.96f, s * 0.96f), s * 0.2f,
                      Color(1, 1, 1, 0.18f));
    const Vec2 c(s * 0.5f);
    switch (art) {
        case Art::Bubbles:
            p.FillCircle(c, s * 0.3f, Color(1.0f));
            p.FillCircle(c + Vec2(-s * 0.1f, s * 0.1f), s * 0.08f, accent);
            break;
        case Art::Farm:
            p.FillRect(c + Vec2(-s * 0.22f, -s * 0.25f), c + Vec2(s * 0.22f, s * 0.08f),
                       Color(1.0f));
            p.FillPolygon({c + Vec2(-s * 0.3f, s * 0.08f), c + Vec2(s * 0.3f, s * 0.08f),
                           c + Vec2(0.0f, s * 0.32f)},
                          Color(1.0f));
            break;
        case Art::Space:
            p.FillStar(c, s * 0.32f, s * 0.14f, 5, Color(1.0f));
            break;
        case Art::Tower:
            for (int i = 0; i < 3; ++i) {
                // The bars narrow as they rise: 0.5s, 0.4s and 0.3s wide, starting at 0.2s, 0.4s
                // and 0.6s.
                const float bw = s * (0.5f - i * 0.1f), y = s * (0.2f + i * 0.2f);
                p.FillRoundedRect(Vec2(c.x - bw / 2, y), Vec2(c.x + bw / 2, y + s * 0.16f),
                                  s * 0.04f, Color(1.0f));
            }
            break;
        case Art::Garden:
            for (int k = 0; k < 6; ++k) {
                const float a = k * 1.0472f;
                p.FillCircle(c + Vec2(std::cos(a), std::sin(a)) * (s * 0.17f), s * 0.12f,
                             Color(1.0f));
            }
            p.FillCircle(c, s * 0.1f, Rgb(0xffd166));
            break;
    }
    return sprite;
}

}  // namespace eng
