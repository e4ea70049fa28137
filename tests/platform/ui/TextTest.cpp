/*
 * Checks text from the string to the drawn glyphs: line splitting, alignment, measured size, UTF-8
 * decoding and font fallback. The layout tests share one text box of known position and change the
 * component's fields between reads, without stepping the host. Most bounds are loose or derived
 * from the font's own metrics, because exact glyph shapes belong to the font.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using eng::Ref;
using eng::Text;
using eng::TextAnchor;
using eng::Vec2;

// A 600 × 400 text box centred on a 1080 × 2160 screen: x 240..840, y 880..1280.
struct TextScene {
    eng::HeadlessHost host;
    Ref<Text> text;
    TextScene() {
        host.LoadScene([&] {
            Ref<eng::Canvas> canvas = eng::Canvas::Create();
            Ref<eng::RectTransform> rt = eng::RectTransform::Create("label", canvas->transform());
            rt->SetSizeDelta({600, 400});
            text = rt->gameObject()->AddComponent<Text>();
            text->fontSize = 60;
        });
        // Makes the canvas factor 1, so font units and box units are pixels.
        eng::Screen::SetSize(1080, 2160);
    }
    // Bounds of the drawn glyphs.
    std::pair<Vec2, Vec2> Ink() {
        const eng::UiDrawList& list = eng::UiSystem::Get().BuildDrawList();
        // Starts inverted, so the first vertex sets both bounds; text with no glyphs would leave
        // them that way. The bounds are those of the glyph quads, which include some margin around
        // the visible ink.
        Vec2 lo(1e9f), hi(-1e9f);
        for (const auto& v : list.vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return {lo, hi};
    }
};

TEST(Text, LineBreaksAndWrappingSplitTheString) {
    TextScene s;
    s.text->text = "LEVEL 12\nCOMPLETED";
    EXPECT_EQ(s.text->Lines(600).size(), 2u);
    EXPECT_EQ(s.text->Lines(600)[1], U"COMPLETED");
    s.text->text = "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT";
    std::vector<std::u32string> lines = s.text->Lines(400);
    ASSERT_GT(lines.size(), 1u);
    auto font = s.text->ResolvedFont();
    for (const auto& line : lines) {
        // The small excess allows for rounding when advances are summed.
        EXPECT_LE(font->MeasureLine(line, 60), 400.01f);
        // The space at which a line breaks must not be carried over to the next line, where it
        // would shift left-aligned text.
        EXPECT_NE(line.front(), U' ');
    }
    s.text->wrap = false;
    // With wrapping off the width is ignored, and only line breaks in the text would split it.
    EXPECT_EQ(s.text->Lines(400).size(), 1u);
    // A word wider than the box keeps a line of its own instead of vanishing.
    s.text->wrap = true;
    s.text->text = "A VERYVERYVERYLONGWORD B";
    // The long word overflows 300 units, so "A", the word and "B" each get a line.
    EXPECT_EQ(s.text->Lines(300).size(), 3u);
    s.text->text = "";
    // Empty text still counts as one line.
    EXPECT_EQ(s.text->Lines(300).size(), 1u);
}

TEST(Text, AlignmentPlacesTheInkInsideTheRectangle) {
    TextScene s;
    s.text->text = "NEW\nWEAPON!";
    s.text->alignment = TextAnchor::UpperLeft;
    auto [lo, hi] = s.Ink();
    EXPECT_NEAR(lo.x, 240, 12);  // a glyph's own side bearing plus the distance-field margin
    // Screen y points up, so the box's top edge is 1280. The ink may pass it by the glyph margin
    // but must start within 40 pixels of it.
    EXPECT_LE(hi.y, 1280 + 8);
    EXPECT_GT(hi.y, 1280 - 40);
    const float height = hi.y - lo.y;
    // Two lines of a 60 unit font: about two line heights of ink.
    const float line = s.text->ResolvedFont()->LineHeight(60);
    // Capitals do not fill a line's full height, hence less than two line heights as the lower
    // limit.
    EXPECT_GT(height, line * 1.4f);
    EXPECT_LT(height, line * 2.2f);

    s.text->alignment = TextAnchor::MiddleCenter;
    auto [clo, chi] = s.Ink();
    EXPECT_NEAR((clo.x + chi.x) * 0.5f, 540, 6);
    // Vertically the tolerance is wider, since the line boxes are centred and capitals sit
    // unevenly within them.
    EXPECT_NEAR((clo.y + chi.y) * 0.5f, 1080, 25);

    s.text->alignment = TextAnchor::LowerRight;
    auto [rlo, rhi] = s.Ink();
    EXPECT_NEAR(rhi.x, 840, 12);
    // The lower edge of the box is 880; the glyph margin may reach a little below it.
    EXPECT_GE(rlo.y, 880 - 30);
    EXPECT_LT(rlo.y, 880 + 10);
}

TEST(Text, PreferredSizeGrowsWithTheTextAndTheFontSize) {
    TextScene s;
    s.text->text = "x10";
    Vec2 small = s.text->PreferredSize();
    s.text->text = "x100";
    Vec2 wider = s.text->PreferredSize();
    EXPECT_GT(wider.x, small.x);
    // Height depends on the number of lines and the font size, not on the length of a line.
    EXPECT_FLOAT_EQ(wider.y, small.y);
    s.text->fontSize = 120;
    // Widths scale linearly with the font size: 60 to 120 doubles them.
    EXPECT_NEAR(s.text->PreferredSize().x, wider.x * 2, 0.01f);
    s.text->text = "a\nb\nc";
    EXPECT_NEAR(s.text->PreferredSize().y, 3 * s.text->ResolvedFont()->LineHeight(120), 0.01f);
}

TEST(Font, DecodesUtf8AndDrawsUnknownCharactersAsQuestionMarks) {
    EXPECT_EQ(eng::Font::DecodeUtf8("a\xC5\x9F\xE2\x82\xAC"), U"a\u015F\u20AC");  // a ş €
    EXPECT_EQ(eng::Font::DecodeUtf8("\xC5"), U"\uFFFD");                          // cut short
    // A byte that cannot start a character becomes one replacement character, and decoding resumes
    // at the very next byte.
    EXPECT_EQ(eng::Font::DecodeUtf8("\xFFx"), U"\uFFFDx");
    eng::HeadlessHost host;
    auto font = eng::UiSystem::Get().defaultFont();
    ASSERT_TRUE(font);
    // Besides ASCII, the default font has to cover Turkish letters such as ğ, İ, ı and Ş.
    for (char32_t c : {U'A', U'\u011F', U'\u0130', U'\u0131', U'\u015E', U'\u00E7', U'%'}) {
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<int>(c);
    }
    EXPECT_FALSE(font->HasGlyph(U'\u4E2D'));
    // An unknown character takes the width of the question mark drawn in its place, so measuring
    // and drawing agree.
    EXPECT_EQ(font->Advance(U'\u4E2D', 50), font->Advance(U'?', 50));
    EXPECT_GT(font->Advance(U'W', 50), font->Advance(U'i', 50));

    eng::Font::GlyphQuad quad;
    // A space has nothing to draw, so Glyph reports false and the caller emits no quad.
    EXPECT_FALSE(font->Glyph(U' ', 50, quad));
    ASSERT_TRUE(font->Glyph(U'H', 50, quad));
    EXPECT_TRUE(font->atlas()->distanceField);
    // 'H' stands on the baseline and reaches about the cap height.
    EXPECT_NEAR(quad.position.min.y, 0, 50 * 0.16f);
    // The quad includes the distance-field margin, so both edges are checked with room to spare.
    EXPECT_NEAR(quad.position.max.y, font->Ascent(50) * 0.75f, 50 * 0.2f);

    // Data that is not a font must be refused with null, whether it is too short for a header or
    // long enough but without valid contents.
    EXPECT_EQ(eng::Font::FromMemory({1, 2, 3}, "junk"), nullptr);
    EXPECT_EQ(eng::Font::FromMemory(std::vector<unsigned char>(64, 0), "zeros"), nullptr);
}

}  // namespace
