/*
 * Checks how marked-up text becomes coloured letters, how these are broken into lines, shrunk or
 * clamped to a box, and what the font and the glyph cache supply for drawing. Most tests lay a
 * text out and read the lines back from the letters' pen positions. The current language is shared
 * state that affects both line breaks and glyph shapes, so a test that changes it sets English
 * again at its end.
 */
#include "engine/text/TextLayout.h"

#include "engine/services/Localization.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"
#include "support/TestSupport.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Lines = std::vector<std::u32string>;

TextLayout Set(std::string_view text, const TextFormat& format) {
    return TextLayout::Of(text, format, Font::Current());
}

Lines LinesOf(const TextLayout& layout) {
    // Keyed by the negated height, so that the map's rising order gives the top line first.
    // Letters share a line only if their pen.y is exactly equal.
    std::map<float, std::u32string> byDepth;
    for (const auto& [letter, pen] : layout.letters) byDepth[-pen.y] += letter.character;
    Lines lines;
    for (const auto& [depth, line] : byDepth) lines.push_back(line);
    return lines;
}

TEST(Markup, ColoursNestAndMayStayOpen) {
    std::vector<std::optional<Color>> colors;
    // The second "[-]" after d closes the red and the third finds nothing open and is ignored, so
    // e has no colour. The black is never closed and still applies to f.
    for (const Letter& letter : ParseMarkup("a[FF0000]b[00ff0080]c[-]d[-][-]e[000000]f"))
        colors.push_back(letter.color);
    EXPECT_THAT(colors, ElementsAre(std::nullopt, Color::Red, Color::Bytes(0, 255, 0, 128), Color::Red, std::nullopt,
                                    Color::Black));
}

TEST(Markup, OtherBracketsAreText) {
    for (const char* text : {"[", "[]", "[FF00]", "[FF0000", "[GG0000]", "[1234567]", "[#FF00000]", "a[b]c"})
        EXPECT_EQ(StripMarkup(text), text);
    // Only the inner code is markup; the outer brackets stay as text.
    EXPECT_EQ(StripMarkup("[[FF0000]金[-]]"), "[金]");
    // These are the first two bytes of a three-byte UTF-8 letter; the broken letter becomes the
    // replacement character.
    EXPECT_EQ(ParseMarkup("\xe4\xb8").at(0).character, U'\ufffd');
}

TEST(TextLayout, WrapsEachScriptByItsOwnRules) {
    const struct {
        const char* text;
        float width;
        Lines lines;
    } cases[] = {
        {"Match three tiles", 130, {U"Match three", U"tiles"}},
        {"one\ntwo", 500, {U"one", U"two"}},
        {"消除三个方块", 80, {U"消除三个", U"方块"}},
        {"消除方块，获胜", 80, {U"消除方", U"块，获胜"}},
        {"すごいショット", 80, {U"すごい", U"ショット"}},
        {"영웅을 선택하세요", 110, {U"영웅을", U"선택하세요"}},
        {"00000000", 50, {U"0000", U"0000"}},
        {"ab", 0, {U"a", U"b"}},
    };
    // The height of 0 sets no limit here, as the box grows. At size 20 a Han letter is 20 wide, so
    // 80 holds four; 块 still moves down with its comma, which may not begin a line. A run without
    // a break is cut where it is full, and a width of 0 still takes one letter to a line.
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(LinesOf(Set(text, {.fontSize = 20, .box = {width, 0}, .overflow = Overflow::GrowHeight})), lines)
            << text;
}

TEST(TextLayout, BreaksJapaneseBetweenPhrasesNotInsideAWord) {
    const TextFormat format{.fontSize = 20, .box = {100, 0}, .overflow = Overflow::GrowHeight};
    Localization::SetLanguage("Japanese");
    // The width of 100 holds five letters, which would cut 不足 in two; the line ends after the
    // particle instead.
    EXPECT_EQ(LinesOf(Set("バブルが不足", format)), (Lines{U"バブルが", U"不足"}));
    EXPECT_EQ(LinesOf(Set("ゴールドが足りない", format)), (Lines{U"ゴールドが", U"足りない"}));
    Localization::SetLanguage("English");
}

TEST(TextLayout, MeasuresSpacingAndAlignsLines) {
    const TextLayout layout =
        Set("金币宝石\n[FF0000]金[-]", {.fontSize = 20, .align = Align::Right, .spacing = {2, 5}});
    // Four letters have three gaps between them, 86 in all: no spacing follows the last letter.
    EXPECT_NEAR(layout.size.x, 4 * 20 + 3 * 2, 0.01);
    // The first line takes 20, and the second adds a line step of 25 and the spacing of 5.
    EXPECT_NEAR(layout.size.y, 20 + 25 + 5, 0.01);
    EXPECT_NEAR(layout.letters.back().pen.x, layout.size.x - 20, 0.01);
    EXPECT_EQ(Set("", {}).size, Vec2());
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
    const TextFormat format{.fontSize = 30, .box = {140, 200}, .overflow = Overflow::Shrink};
    EXPECT_EQ(Set("OK", format).fontSize, 30);

    const TextLayout layout = Set("Einstellungen", format);
    EXPECT_EQ(layout.lineCount, 1);
    // The lower bound matters too: the word has to stay nearly as large as the box allows, not
    // merely fit.
    EXPECT_THAT(layout.size.x, testing::AllOf(testing::Gt(130), testing::Le(140)));
    EXPECT_FALSE(layout.overflows || layout.illegible);
}

TEST(TextLayout, TellsWhatWentWrong) {
    const char* text = "一二三四五六七八九十";
    // Ten letters on one line of 100 leave 10 for each, too small to read; two lines would have to
    // be smaller still to fit the height of 20.
    EXPECT_TRUE(Set(text, {.fontSize = 20, .box = {100, 20}, .overflow = Overflow::Shrink}).illegible);
    EXPECT_TRUE(Set(text, {.fontSize = 20, .box = {10, 10}, .overflow = Overflow::Shrink}).overflows);

    // Three letters shrink from 18 to 15 to fit: readable in general, too small where 16 is asked for.
    const TextFormat caption{.fontSize = 18, .box = {45, 24}, .overflow = Overflow::Shrink, .maxLines = 1};
    EXPECT_EQ(Set("一二三", caption).fontSize, 15);
    EXPECT_FALSE(Set("一二三", caption).illegible);
    EXPECT_TRUE(
        Set("一二三", {.fontSize = 18, .box = {45, 24}, .overflow = Overflow::Shrink, .maxLines = 1, .legibleSize = 16})
            .illegible);

    // Two lines take 20 + 25 = 45 of the 50, and a third would need 70, so 九十 is dropped and
    // reported as overflow.
    const TextLayout clamped = Set(text, {.fontSize = 20, .box = {80, 50}, .overflow = Overflow::Clamp});
    EXPECT_EQ(LinesOf(clamped), (Lines{U"一二三四", U"五六七八"}));
    EXPECT_TRUE(clamped.overflows);

    EXPECT_FALSE(Set("Größe œuf ação ¿ñ? Ёжик 简體かな한", {}).lacksGlyph);
    EXPECT_TRUE(Set("ก", {}).lacksGlyph);
}

TEST(Font, DrawsHanCharactersAsTheLanguageDoes) {
    const auto drawn = [](const char* language) {
        // The language has to be set before Font::Current() is asked, since both shapes of 直 share
        // one code point and nothing else tells them apart.
        Localization::SetLanguage(language);
        return Font::Current().Rasterise(U'直', 32).coverage;
    };
    EXPECT_NE(drawn("ChineseSimplified"), drawn("Japanese"));
    Localization::SetLanguage("English");
}

/// French and Russian amounts are grouped with it: it must draw as a blank as wide as a space, not as a box, at every
/// size that a label takes, and hold an amount together on one line.
TEST(Font, DrawsTheNoBreakSpaceAsABlank) {
    Font& font = Font::Current();
    EXPECT_TRUE(font.Measure(U'\u00a0').provided);
    EXPECT_FLOAT_EQ(font.Measure(U'\u00a0').advance, font.Measure(U' ').advance);
    for (const int size : {12, 18, 24, 36, 48, 72, 120}) {
        const std::vector<std::uint8_t> ink = font.Rasterise(U'\u00a0', size).coverage;
        // all_of holds for an empty list as well, so a glyph without any pixels passes.
        EXPECT_TRUE(std::ranges::all_of(ink, [](std::uint8_t alpha) { return alpha == 0; })) << size;
    }
    const TextFormat format{.fontSize = 20, .box = {130, 0}, .overflow = Overflow::GrowHeight};
    EXPECT_EQ(LinesOf(Set("1\u00a0234\u00a0567 1\u00a0234\u00a0567", format)),
              (Lines{U"1\u00a0234\u00a0567", U"1\u00a0234\u00a0567"}));
    EXPECT_FALSE(Set("12\u00a0500", {}).lacksGlyph);
}

TEST(GlyphCache, StaysWithinItsPages) {
    GlyphCache cache;
    // Each letter is new to the cache and large, so the pages fill up; Trim runs after each one
    // and has to bring their number back within the bound.
    for (char32_t character = U'一'; character < U'一' + 400; ++character) {
        ASSERT_NE(cache.Get(Font::Current(), character, 180, 0).page, nullptr);
        cache.Trim();
        ASSERT_LE(cache.PageCount(), GlyphCache::kMaxPages);
    }
    EXPECT_GT(cache.Generation(), 0);
}

} // namespace
