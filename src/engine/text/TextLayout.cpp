#include "engine/text/TextLayout.h"

#include "engine/services/Localization.h"
#include "engine/text/Font.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kLinePitch = 1.25f;
/// A line is one font size high. With the baseline here, capitals, digits and Han characters all sit in its middle.
constexpr float kBaseline = 0.875f;
constexpr float kSmallestSize = 6;
constexpr float kTolerance = 0.01f;

bool IsHangul(char32_t character) {
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_HANGUL_SYLLABLE_TYPE) != U_HST_NOT_APPLICABLE;
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// The current language's rules. Strict ones keep small kana and long-vowel marks off the start of a line, and
/// Japanese, which has no spaces, breaks between phrases as a reader would rather than inside a word like 不足.
icu::BreakIterator& LineBreaker() {
    static std::unique_ptr<icu::BreakIterator> breaker;
    static int revision = -1;
    if (revision != Localization::Revision()) {
        const bool japanese = std::string_view(Localization::Locale()) == "ja";
        UErrorCode status = U_ZERO_ERROR;
        breaker.reset(
            icu::BreakIterator::createLineInstance(japanese ? "ja@lb=strict;lw=phrase" : "und@lb=strict", status));
        if (U_FAILURE(status)) throw std::runtime_error(std::string("no line breaking rules: ") + u_errorName(status));
        revision = Localization::Revision();
    }
    return *breaker;
}

/// For each letter, whether a line may start with it.
std::vector<bool> FindBreaks(const std::vector<Letter>& letters) {
    icu::UnicodeString text;
    for (const Letter& letter : letters) text.append(static_cast<UChar32>(letter.character));
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(text);

    std::vector<bool> breaks(letters.size());
    for (std::size_t i = 1, offset = 0; i < letters.size(); ++i) {
        offset += U16_LENGTH(letters[i - 1].character);
        // Korean has spaces, and reads better when its words stay whole.
        const bool insideKoreanWord = IsHangul(letters[i].character) && !IsBlank(letters[i - 1].character);
        breaks[i] = !insideKoreanWord && breaker.isBoundary(static_cast<int>(offset));
    }
    return breaks;
}

/// Sets one text: measures it once, then breaks it at as many font sizes as it takes.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& format, Font& font)
        : format(format), fontSize(format.fontSize) {
        for (Letter letter : format.markup ? ParseMarkup(text) : ParsePlain(text)) {
            if (letter.character == U'\r') continue;
            if (letter.character == U'\t' || letter.character == U'\u202f') letter.character = U'\u00a0';
            // After a European word, the typeface's ellipsis would float at half height.
            const bool dots = letter.character == U'…' && !letters.empty() && letters.back().character < U'\u2000';
            if (dots) letter.character = U'.';
            for (int i = 0; i < (dots ? 3 : 1); ++i) Add(letter, font);
        }
    }

    TextLayout Set() {
        BreakLines();
        if (format.overflow == Overflow::Shrink) ShrinkToFit();
        const bool overflows = !Fits();
        while (lines.size() > 1 && (TooManyLines() || (format.overflow == Overflow::Clamp && TooHigh())))
            lines.pop_back();

        TextLayout layout = Place();
        layout.overflows = overflows;
        layout.illegible = fontSize < std::min(format.fontSize, format.legibleSize);
        layout.lacksGlyph = lacksGlyph;
        return layout;
    }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
    };

    void Add(const Letter& letter, Font& font) {
        const Font::Metrics metrics =
            letter.character == U'\n' ? Font::Metrics{0, true} : font.Measure(letter.character);
        lacksGlyph |= !metrics.provided;
        letters.push_back(letter);
        pens.push_back(pens.back() + metrics.advance + Spacing().x);
    }

    /// In shares of the font size, so that it shrinks with the text.
    Vec2 Spacing() const { return {format.spacing.x / format.fontSize, format.spacing.y / format.fontSize}; }
    float LinePitch() const { return (kLinePitch + Spacing().y) * fontSize; }
    float Height() const { return lines.empty() ? 0 : fontSize + static_cast<float>(lines.size() - 1) * LinePitch(); }

    float Width(Line line) const {
        return line.end > line.begin ? (pens[line.end] - pens[line.begin] - Spacing().x) * fontSize : 0;
    }

    bool TooWide(Line line) const {
        return format.overflow != Overflow::Grow && Width(line) > format.box.x + kTolerance;
    }
    bool TooHigh() const { return Height() > format.box.y + kTolerance; }
    bool TooManyLines() const { return format.maxLines > 0 && static_cast<int>(lines.size()) > format.maxLines; }

    bool Fits() const {
        const bool fixedHeight = format.overflow == Overflow::Shrink || format.overflow == Overflow::Clamp;
        return !TooManyLines() && !(fixedHeight && TooHigh()) &&
               std::none_of(lines.begin(), lines.end(), [&](Line line) { return TooWide(line); });
    }

    void ShrinkToFit() {
        // A word is better small than cut in two, for as long as it can be read.
        while (fontSize > kSmallestSize && (!Fits() || (splitsWord && fontSize > format.legibleSize))) {
            fontSize -= 1;
            BreakLines();
        }
    }

    void BreakLines() {
        lines.clear();
        splitsWord = false;
        if (letters.empty()) return;
        for (std::size_t begin = 0, end = 0; begin <= letters.size(); begin = ++end) {
            while (end < letters.size() && letters[end].character != U'\n') ++end;
            BreakParagraph({begin, end});
        }
    }

    void BreakParagraph(Line rest) {
        while (TooWide(rest)) {
            const std::size_t next = NextLineStart(rest);
            if (next == rest.end) return lines.push_back(Trimmed(rest));
            lines.push_back(Trimmed({rest.begin, next}));
            rest.begin = next;
        }
        lines.push_back(rest);
    }

    std::size_t NextLineStart(Line rest) {
        if (breaks.empty()) breaks = FindBreaks(letters);
        std::size_t fitting = rest.begin + 1;
        while (fitting < rest.end && !TooWide(Trimmed({rest.begin, fitting + 1}))) ++fitting;
        for (std::size_t start = fitting; start > rest.begin; --start)
            if (start == rest.end || breaks[start]) return start;
        splitsWord = true;
        return fitting;
    }

    Line Trimmed(Line line) const {
        while (line.end > line.begin && IsBlank(letters[line.end - 1].character)) --line.end;
        return line;
    }

    TextLayout Place() const {
        TextLayout layout{.size = {0, Height()}, .fontSize = fontSize, .lineCount = static_cast<int>(lines.size())};
        for (const Line line : lines) layout.size.x = std::max(layout.size.x, Width(line));
        layout.letters.reserve(letters.size());

        const float slackShare = format.align == Align::Left ? 0 : format.align == Align::Center ? 0.5f : 1;
        float baseline = -kBaseline * fontSize;
        for (const Line line : lines) {
            const float indent = (layout.size.x - Width(line)) * slackShare;
            for (std::size_t i = line.begin; i < line.end; ++i)
                layout.letters.push_back({letters[i], {indent + (pens[i] - pens[line.begin]) * fontSize, baseline}});
            baseline -= LinePitch();
        }
        return layout;
    }

    const TextFormat& format;
    std::vector<Letter> letters;
    /// Where each letter would start, and the last one end, on a single line; in shares of the font size.
    std::vector<float> pens{0};
    /// Found only once a line is too long, which most never are.
    std::vector<bool> breaks;
    bool lacksGlyph = false;

    float fontSize;
    std::vector<Line> lines;
    bool splitsWord = false;
};

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format, Font& font) {
    if (!(format.fontSize > 0)) return {};
    return Typesetter(text, format, font).Set();
}

} // namespace engine
