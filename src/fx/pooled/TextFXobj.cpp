/*
 * Styles and animates one letter made of a front label, a back label and a glow. The letter is
 * placed above its resting point and then falls: in fast, nearly still in the middle, and out
 * below. SetCharacter must come before Width and Fall, since both ask the front label whether the
 * letter is a blank. Place must come before Fall, which measures its drop from where the node
 * stands.
 */
#include "fx/pooled/TextFXobj.h"

#include "app/StateManager.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "battle/fight/Hero.h"
#include "data/ColorList.h"
#include "data/ScreenUtil.h"

REGISTER_COMPONENT(TextFXobj);

using Enums::TextTypes;
using Enums::TileType;

namespace {

constexpr int kFallHeight = 240;
const Curve AlphaCurve{{0, 0}, {0.1f, 1}, {0.85f, 1}, {1, 0}};
// The values are shares of the drop. Over 240 units the letter falls 115 in the first 12% of the
// time, creeps about 10 more until 80%, and covers the rest at the end.
const Curve MoveCurve{{0, 0}, {0.12f, 0.48f}, {0.8f, 0.52f}, {1, 1}};

struct Style {
    Color top = Color::White;
    Color bottom;
    Color outline;
    Color front = Color::White;
    Color back;
    // Takes the outline unless a style says otherwise. Members are initialised in order of
    // declaration, so this one must stay below `outline`.
    Color backOutline = outline;
    Color glow;
};

constexpr Color Grey(float value) {
    return {value, value, value, 1};
}

constexpr Color kNearBlack = Color::Bytes(12, 11, 24);

constexpr Style kWhite{.bottom = Color::Bytes(144, 141, 193),
                       .outline = kNearBlack,
                       .back = Color::Bytes(74, 73, 91),
                       .glow = Color::Bytes(89, 97, 156)};

constexpr Style kWhiteInTheDark{.top = Grey(0.25f),
                                .bottom = kWhite.bottom,
                                .outline = Grey(0.7f),
                                .front = Grey(0.15f),
                                .back = Grey(0.25f),
                                .backOutline = Grey(0.35f),
                                .glow = Color::Grey};

constexpr Style kYellow{.top = Color::Bytes(255, 185, 0),
                        .bottom = Color::Bytes(255, 132, 0),
                        .outline = kNearBlack,
                        .back = Color::Bytes(62, 37, 0),
                        .glow = Color::Bytes(200, 100, 34)};

Style ColouredStyle(TileType colour) {
    const Color font = ColorList::GetFontColor(colour);
    return {.bottom = font,
            .outline = (ColorList::GetIdleColor(colour) + Color::Black * 3) / 4,
            .front = font,
            .back = ColorList::GetSecondaryColor(colour),
            .glow = font / 2};
}

Style RedStyle() {
    const Color font = ColorList::GetFontColor(TileType::Red);
    return {.bottom = (font + Color::White * 5) / 6,
            .outline = (ColorList::GetHighlightColor(TileType::Red) + Color::Black * 4) / 5,
            .front = font,
            .back = ColorList::GetIdleColor(TileType::Red),
            .glow = ColorList::GetHighlightColor(TileType::Red, 0.03f)};
}

Style StyleOf(TextTypes type) {
    switch (type) {
    case TextTypes::Yellow: return kYellow;
    case TextTypes::Colored: return ColouredStyle(Hero::LastType);
    case TextTypes::Red: return RedStyle();
    case TextTypes::White: break;
    }
    // White leaves the switch to end up here, the one case that asks whether the battle is dark.
    return StateManager::IsDarkBattle() ? kWhiteInTheDark : kWhite;
}

} // namespace

void TextFXobj::AdjustColors(TextTypes type) {
    const Style style = StyleOf(type);
    front->gradientTop = style.top;
    front->gradientBottom = style.bottom;
    front->outlineColor = style.outline;
    front->color = style.front;
    back->color = style.back;
    back->outlineColor = style.backOutline;
    Glow->color = style.glow;
}

void TextFXobj::SetCharacter(std::string character) {
    front->SetText(character);
    back->SetText(std::move(character));
    Alpha->SetAlpha(0);
    if (IsSpace()) Glow->SetAlpha(0);
}

// A blank counts as a third of the font size, so a size of 60 gives 20.
float TextFXobj::Width() const {
    // A label does not count blanks at the end of its line.
    return IsSpace() ? front->fontSize / 3 : front->Width();
}

void TextFXobj::Place(Vec2 position, float scale) {
    GetNode().SetScale(scale);
    // Half the drop above the resting point, so that the middle of the fall lies on it.
    GetNode().SetWorldPosition(VectorX::AddOffsetY(position, kFallHeight / 2));
}

Tween TextFXobj::Fall(float seconds) {
    PunchScale(Alpha, 0.4f, 0.4f * seconds, 5, 0.5f);
    Fade(Alpha, 0, 1, seconds).Ease(AlphaCurve);
    if (!IsSpace()) Fade(Glow, 1, 0.4f, 0.5f * seconds);
    // Raising the end by twice the margin raises the halfway point by the margin: with a margin of
    // 20 the drop is 200, and its middle lies 100 below the start instead of 120.
    const float lowest = GetNode().position.y - kFallHeight + 2 * iPhoneXAutoOffset::Margin();
    return MoveY(this, lowest, seconds).Ease(MoveCurve);
}
