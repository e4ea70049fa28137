#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/TextAnchor.hpp"

namespace eng {

class Font;

// A string drawn inside its rectangle. "\n" starts a new line; with wrap on, words that would
// run past the rectangle's width go to the next line (a word wider than the rectangle keeps a
// line of its own). Text that does not fit is still drawn, overflowing the rectangle.
class Text final : public Graphic {
public:
    std::string text;        // UTF-8
    float fontSize = 36.0f;  // canvas units per em
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool wrap = true;
    std::shared_ptr<Font> font;  // none: the embedded font

    // The font in use (the embedded one unless set).
    std::shared_ptr<Font> ResolvedFont() const;
    // The lines as they are drawn in a rectangle of this width (0 or less: no wrapping).
    std::vector<std::u32string> Lines(float width) const;
    // Width of the longest line and height of all lines, without wrapping.
    Vec2 PreferredSize() const;

    void Populate(UiGeometry& out, const Rect& rect) override;

private:
    static std::vector<std::u32string> BreakLines(std::u32string_view all, const Font* font,
                                                  float size, float width);
};

}  // namespace eng
