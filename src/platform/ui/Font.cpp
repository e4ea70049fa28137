/*
 * Loads a TrueType font through stb_truetype, measures text with it and bakes its glyphs into one
 * distance-field atlas. Load builds a table of glyph slots, and the measuring and drawing calls
 * turn characters into slots through Slot, which falls back to '?'. Metrics work straight after
 * loading, while the atlas is baked on the first call to atlas or Glyph. Text in UTF-8 goes
 * through DecodeUtf8 first, since the other calls take whole code points.
 */
#include "platform/ui/Font.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/log/Log.hpp"
#include "platform/ui/Sprite.hpp"

namespace eng {

extern const unsigned char embeddedFontData[];
extern const std::size_t embeddedFontSize;

namespace {

// Atlas bake: glyphs at 48 units per em with a 6 pixel distance ramp on each side of the edge.
constexpr float kBakeSize = 48.0f;
constexpr int kPadding = 6;
constexpr unsigned char kOnEdge = 128;
// The ramp falls by 128 / 6, about 21.3, per pixel, so from 128 on the edge it reaches 0 exactly 6
// pixels outside, where the padding ends.
constexpr float kDistanceScale = 128.0f / kPadding;
constexpr int kAtlasWidth = 1024;

// Printable ASCII, the upper part of Latin-1 and seven more code points, 198 in all; the control
// codes from 127 to 159 are left out.
std::vector<char32_t> GlyphSet() {
    std::vector<char32_t> set;
    for (char32_t c = 32; c < 127; ++c)
        set.push_back(c);
    for (char32_t c = 160; c < 256; ++c)
        set.push_back(c);
    for (char32_t c : {0x011Eu, 0x011Fu, 0x0130u, 0x0131u, 0x015Eu, 0x015Fu, 0x20ACu}) {
        set.push_back(c);
    }
    return set;
}

}  // namespace

struct Font::Impl {
    struct Glyph {
        char32_t code = 0;
        int index = 0;    // glyph index in the font
        int advance = 0;  // font units
        bool visible = false;
        Rect box;  // at bake size, relative to the pen, y up
        Rect uv;
    };

    std::vector<unsigned char> data;
    // Points either at the embedded array or into data. The stb font info keeps reading through
    // this pointer, so the bytes must live as long as the Impl does.
    const unsigned char* bytes = nullptr;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    float unitsToEm = 0.0f;  // font units per em → 1
    std::vector<Glyph> glyphs;
    std::unordered_map<char32_t, int> slots;
    int fallback = 0;
    // Kerning in font units by pair of glyph slots; looked up in the font once per pair.
    mutable std::unordered_map<std::uint32_t, int> kerning;
};

Font::Font(std::string name, std::unique_ptr<Impl> impl)
    : name_(std::move(name)), impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Embedded() {
    auto impl = std::make_unique<Impl>();
    impl->bytes = embeddedFontData;
    if (embeddedFontSize < 12) {
        Log::Error("the embedded interface font is missing");
        return nullptr;
    }
    return Load(std::move(impl), "embedded");
}

std::shared_ptr<Font> Font::FromMemory(std::vector<unsigned char> data, std::string name) {
    // A TrueType file opens with a 12-byte header, and stb_truetype is not told the length, so a
    // shorter buffer is refused before it is read.
    if (data.size() < 12) {
        Log::Error("font '" + name + "': too short to be a TrueType font");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data = std::move(data);
    // Taken after the move, so that it points into the vector the Impl now owns.
    impl->bytes = impl->data.data();
    return Load(std::move(impl), std::move(name));
}

std::shared_ptr<Font> Font::Load(std::unique_ptr<Impl> impl, std::string name) {
    int offset = stbtt_GetFontOffsetForIndex(impl->bytes, 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes, offset)) {
        Log::Error("font '" + name + "': not a TrueType font");
        return nullptr;
    }
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    impl->unitsToEm = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    for (char32_t c : GlyphSet()) {
        int index = stbtt_FindGlyphIndex(&impl->info, static_cast<int>(c));
        // Index 0 is the font's missing-glyph shape. Such characters get no slot and later show as
        // '?', except the space, which is kept regardless.
        if (index == 0 && c != U' ') continue;
        Impl::Glyph g;
        g.code = c;
        g.index = index;
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&impl->info, index, &g.advance, &lsb);
        // The slot is the position the glyph is about to take, so it has to be read before the
        // push.
        impl->slots[c] = static_cast<int>(impl->glyphs.size());
        impl->glyphs.push_back(g);
    }
    // A font without '?' is rejected because every unknown character resolves to that slot; with
    // it, Slot returns a valid index for any input.
    auto q = impl->slots.find(U'?');
    if (q == impl->slots.end()) {
        Log::Error("font '" + name + "' has no '?' glyph");
        return nullptr;
    }
    impl->fallback = q->second;
    return std::shared_ptr<Font>(new Font(std::move(name), std::move(impl)));
}

int Font::Slot(char32_t c) const {
    auto it = impl_->slots.find(c);
    return it != impl_->slots.end() ? it->second : impl_->fallback;
}

bool Font::HasGlyph(char32_t c) const {
    return impl_->slots.count(c) != 0;
}

float Font::Ascent(float size) const {
    return impl_->ascent * impl_->unitsToEm * size;
}
float Font::Descent(float size) const {
    return impl_->descent * impl_->unitsToEm * size;
}
float Font::LineHeight(float size) const {
    // Descent is normally negative, so subtracting it adds height: ascent 800, descent -200 and
    // gap 100 in a 1000-unit em give 22 at size 20.
    return (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->unitsToEm * size;
}

float Font::Advance(char32_t c, float size) const {
    return impl_->glyphs[static_cast<std::size_t>(Slot(c))].advance * impl_->unitsToEm * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    const int a = Slot(left), b = Slot(right);
    // Both slots fit in 16 bits, as there are at most 198. Slots 3 and 5 give 3 * 65536 + 5 =
    // 196613, and swapping the pair gives another key.
    const auto key = (static_cast<std::uint32_t>(a) << 16) | static_cast<std::uint32_t>(b);
    auto it = impl_->kerning.find(key);
    if (it == impl_->kerning.end()) {
        int units = stbtt_GetGlyphKernAdvance(&impl_->info,
                                              impl_->glyphs[static_cast<std::size_t>(a)].index,
                                              impl_->glyphs[static_cast<std::size_t>(b)].index);
        it = impl_->kerning.emplace(key, units).first;
    }
    return static_cast<float>(it->second) * impl_->unitsToEm * size;
}

float Font::MeasureLine(std::u32string_view line, float size) const {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Kerning belongs to a pair, so the first character adds only its advance.
        if (i > 0) width += Kerning(line[i - 1], line[i], size);
        width += Advance(line[i], size);
    }
    return width;
}

// Works in two passes: the first renders each glyph and picks its place, which settles the atlas
// height, and the second copies the pixels and fills in the glyph boxes.
void Font::Bake() {
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, kBakeSize);
    struct Bitmap {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0, xoff = 0, yoff = 0;
    };
    std::vector<Bitmap> bitmaps(impl_->glyphs.size());
    // Shelf packing in rows of the atlas width.
    int x = 0, y = 0, rowHeight = 0;
    std::vector<Vec2> places(bitmaps.size());
    for (std::size_t i = 0; i < impl_->glyphs.size(); ++i) {
        Bitmap& b = bitmaps[i];
        b.pixels = stbtt_GetGlyphSDF(&impl_->info, scale, impl_->glyphs[i].index, kPadding, kOnEdge,
                                     kDistanceScale, &b.w, &b.h, &b.xoff, &b.yoff);
        // A glyph without an outline, such as the space, yields no bitmap; it takes no room and
        // stays invisible.
        if (!b.pixels) continue;
        // One spare pixel follows each glyph so that neighbours do not touch. At x = 1000 a glyph
        // 30 wide would need 1031 columns, so it starts a new row.
        if (x + b.w + 1 > kAtlasWidth) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places[i] = Vec2(static_cast<float>(x), static_cast<float>(y));
        x += b.w + 1;
        rowHeight = std::max(rowHeight, b.h);
    }
    // The height doubles from 64 until the last row fits: y = 200 with a row of 50 needs 251 and
    // gets 256.
    int height = 64;
    while (height < y + rowHeight + 1)
        height *= 2;

    atlas_ = std::make_shared<Sprite>(name_ + " atlas", kAtlasWidth, height);
    atlas_->distanceField = true;
    std::vector<std::uint8_t>& px = atlas_->pixels();
    // The colour is white throughout; the distance goes into the alpha channel alone.
    for (std::size_t p = 0; p < px.size(); p += 4)
        px[p] = px[p + 1] = px[p + 2] = 255;
    const float aw = static_cast<float>(kAtlasWidth), ah = static_cast<float>(height);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        Bitmap& b = bitmaps[i];
        Impl::Glyph& g = impl_->glyphs[i];
        if (!b.pixels) continue;
        int ox = static_cast<int>(places[i].x), oy = static_cast<int>(places[i].y);
        // stb rows run top-down; atlas rows run bottom-up.
        for (int row = 0; row < b.h; ++row) {
            // For a bitmap 40 rows high placed at 10, its top row 0 lands in atlas row 49 and its
            // last row in row 10.
            int ay = oy + (b.h - 1 - row);
            for (int col = 0; col < b.w; ++col) {
                px[(static_cast<std::size_t>(ay) * kAtlasWidth + ox + col) * 4 + 3] =
                    b.pixels[row * b.w + col];
            }
        }
        g.visible = true;
        // stb measures yoff downwards from the baseline, hence the sign change: yoff -35 with
        // height 40 gives a box from -5 up to 35.
        float top = static_cast<float>(-b.yoff);
        g.box = {{static_cast<float>(b.xoff), top - static_cast<float>(b.h)},
                 {static_cast<float>(b.xoff + b.w), top}};
        g.uv = {{places[i].x / aw, places[i].y / ah},
                {(places[i].x + b.w) / aw, (places[i].y + b.h) / ah}};
        stbtt_FreeSDF(b.pixels, nullptr);
    }
}

const std::shared_ptr<Sprite>& Font::atlas() {
    if (!atlas_) Bake();
    return atlas_;
}

bool Font::Glyph(char32_t c, float size, GlyphQuad& out) {
    if (!atlas_) Bake();
    const Impl::Glyph& g = impl_->glyphs[static_cast<std::size_t>(Slot(c))];
    // False means there is nothing to draw; the character's advance still counts towards the line.
    if (!g.visible) return false;
    // Boxes are stored at bake size, so size 24 halves them; the uv stays the same at any size.
    float k = size / kBakeSize;
    out.position = {g.box.min * k, g.box.max * k};
    out.uv = g.uv;
    return true;
}

std::u32string Font::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The whole sequence must lie inside the text: a three-byte lead at index 1 of a 3-byte
        // string fails, as 1 + 2 is not below 3.
        bool ok = i + extra < n;
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 =
            // 0xE9.
            cp = (cp << 6) | (b & 0x3F);
        }
        // A broken sequence yields one U+FFFD and skips only its lead byte, so C3 41 still gives
        // the 'A' after it. U+FFFD has no slot and is drawn as '?'.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace eng
