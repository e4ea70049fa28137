/*
 * Turns a UTF-8 string into glyph quads textured by the font's atlas. Populate picks the font, has
 * Lines decode and break the string, places the block by the anchor and walks each line with a
 * pen. PreferredSize uses the same BreakLines with wrapping off, so both agree on where explicit
 * line breaks fall.
 */
#include "platform/ui/Text.hpp"

#include <algorithm>

#include "platform/ui/Font.hpp"
#include "platform/ui/UiSystem.hpp"

namespace eng {

std::shared_ptr<Font> Text::ResolvedFont() const {
    return font ? font : UiSystem::Get().defaultFont();
}

std::vector<std::u32string> Text::BreakLines(std::u32string_view all, const Font* f, float size,
                                             float width) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // Each pass handles one paragraph, up to a newline or the end. "a\n" gives two lines, the
    // second empty, and an empty string gives one empty line.
    while (true) {
        std::size_t end = all.find(U'\n', start);
        std::u32string_view para =
            all.substr(start, (end == std::u32string_view::npos ? all.size() : end) - start);
        if (!(width > 0.0f) || !f) {
            lines.emplace_back(para);
        } else {
            // Greedy word wrap at spaces, with a hundredth of slack for exact fits.
            std::u32string line;
            // Tells "no word yet" apart from "the line is empty": a leading space makes an empty
            // first word, and the space must still be put back before the next word.
            bool any = false;
            std::size_t i = 0;
            // The bound is inclusive so that an empty paragraph, or the empty word after a
            // trailing space, still gets a pass.
            while (i <= para.size()) {
                std::size_t j = std::min(para.find(U' ', i), para.size());
                std::u32string_view word = para.substr(i, j - i);
                std::u32string candidate = line;
                if (any) candidate.push_back(U' ');
                candidate.append(word);
                // If "aa bb" fits but "aa bb cc" does not, "aa bb" is pushed and "cc" starts the
                // next line; the space at the break is dropped. The first word of a line skips the
                // test, so an overlong word cannot loop or leave an empty line before it.
                if (any && f->MeasureLine(candidate, size) > width + 0.01f) {
                    lines.push_back(std::move(line));
                    line.assign(word);
                } else {
                    line = std::move(candidate);
                }
                any = true;
                i = j + 1;
            }
            lines.push_back(std::move(line));
        }
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::u32string> Text::Lines(float width) const {
    std::shared_ptr<Font> f = ResolvedFont();
    return BreakLines(Font::DecodeUtf8(text), f.get(), fontSize, wrap ? width : 0.0f);
}

Vec2 Text::PreferredSize() const {
    std::shared_ptr<Font> f = ResolvedFont();
    if (!f) return Vec2(0.0f);
    float width = 0.0f;
    std::vector<std::u32string> lines = BreakLines(Font::DecodeUtf8(text), f.get(), fontSize, 0.0f);
    for (const auto& line : lines)
        width = std::max(width, f->MeasureLine(line, fontSize));
    return {width, static_cast<float>(lines.size()) * f->LineHeight(fontSize) * lineSpacing};
}

void Text::Populate(UiGeometry& out, const Rect& rect) {
    std::shared_ptr<Font> f = ResolvedFont();
    // Leaves the geometry as it was, which the caller sees as nothing to draw.
    if (!f || text.empty()) return;
    out.sprite = f->atlas();
    const Color c = drawColor();
    const std::vector<std::u32string> lines = Lines(rect.width());
    const float lineHeight = f->LineHeight(fontSize) * lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const Vec2 frac = AnchorFraction(alignment);
    // Shares the spare height by the anchor: a rectangle 100 high with a block of 40, anchored in
    // the middle, starts 30 below its top. A block of 140 gives -20, so it overflows equally above
    // and below.
    const float top = rect.max.y - (rect.height() - blockHeight) * (1.0f - frac.y);
    Font::GlyphQuad quad;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i];
        float baseline = top - static_cast<float>(i) * lineHeight - f->Ascent(fontSize);
        // Each line is aligned by its own measured width.
        float x = rect.min.x + (rect.width() - f->MeasureLine(line, fontSize)) * frac.x;
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k > 0) x += f->Kerning(line[k - 1], line[k], fontSize);
            if (f->Glyph(line[k], fontSize, quad)) {
                Vec2 pen(x, baseline);
                out.AddQuad(pen + quad.position.min, pen + quad.position.max, quad.uv.min,
                            quad.uv.max, c);
            }
            // The pen moves on even when Glyph returned false and no quad was added.
            x += f->Advance(line[k], fontSize);
        }
    }
}

}  // namespace eng
