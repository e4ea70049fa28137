#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/ui/Rect.hpp"

namespace eng {

class Sprite;

// A TrueType font for interface text. Metrics are read straight from the font; the glyph
// pictures are baked once, on first drawing, into a distance-field atlas so text stays sharp at
// any size. The glyph set covers printable ASCII, Latin-1 and the Turkish letters; any other
// character is drawn as '?'. Sizes are in units per em (the canvas's units for texts).
class Font {
public:
    struct GlyphQuad {
        Rect position;  // relative to the pen on the baseline, y up
        Rect uv;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font compiled into the program.
    static std::shared_ptr<Font> Embedded();
    // Null (with a logged error) when the bytes are not a font.
    static std::shared_ptr<Font> FromMemory(std::vector<unsigned char> data, std::string name);

    const std::string& name() const { return name_; }
    bool HasGlyph(char32_t c) const;

    float Ascent(float size) const;   // above the baseline, positive
    float Descent(float size) const;  // below the baseline, negative
    float LineHeight(float size) const;
    float Advance(char32_t c, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    float MeasureLine(std::u32string_view line, float size) const;

    // False for characters without a picture (space); bakes the atlas on first use.
    bool Glyph(char32_t c, float size, GlyphQuad& out);
    const std::shared_ptr<Sprite>& atlas();
    bool atlasBaked() const { return atlas_ != nullptr; }

    // UTF-8 to code points; bytes that are not valid UTF-8 become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);

private:
    struct Impl;
    Font(std::string name, std::unique_ptr<Impl> impl);
    static std::shared_ptr<Font> Load(std::unique_ptr<Impl> impl, std::string name);
    int Slot(char32_t c) const;  // index into the glyph set, '?' for missing ones
    void Bake();

    std::string name_;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Sprite> atlas_;
};

}  // namespace eng
