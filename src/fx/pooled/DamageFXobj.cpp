/*
 * Pops a coloured text at a point in the world, moves or punches it, and hides the object when the
 * text has faded. Each show call fills the label, sets the place, starts its tweens and returns at
 * once. Hiding hangs on the end of the label's tint, which no other tween here outlasts. Disabling
 * then stops what still runs on the object and its label.
 */
#include "fx/pooled/DamageFXobj.h"

#include "data/ColorList.h"
#include "data/ScreenUtil.h"
#include "data/Tuning.h"

REGISTER_COMPONENT(DamageFXobj);

using Enums::TileType;

namespace {

// Any number but 2, 3 and 4 gets the last word, 1 included.
const char* MultiplierWord(int multiplier) {
    switch (multiplier) {
    case 2: return "DOUBLE";
    case 3: return "TRIPLE";
    case 4: return "QUADRUPLE!";
    default: return "EPIC!";
    }
}

} // namespace

void DamageFXobj::ShowNumber(int damage, Vec2 position, TileType type, bool crit) {
    const float seconds = Tuning::DamageNumberFxDuration;
    Write(std::to_string(damage), type, crit ? 1.1f : 1);
    PunchScale(DamageFXlabels, crit ? 0.9f : 0.7f, 0.3f * seconds);
    GetNode().SetWorldPosition(VectorX::AddOffsetY(position, 30));
    JumpToWorld(this, VectorX::AddOffsetY(position, 30 + 35), 0.01f, 1, (crit ? 0.04f : 0.08f) * seconds);
    FadeAway(type, 0.1f);
}

void DamageFXobj::ShowWord(const std::string& text, Vec2 position, TileType type) {
    // Only this exact text gets the critical look; other wording is shown smaller and a little
    // higher.
    const bool crit = text == "Critical!";
    Write(text, type, crit ? 1 : 0.8f);
    PunchScale(DamageFXlabels, crit ? 0.9f : 0.4f, 0.2f * Tuning::DamageNumberFxDuration);
    GetNode().SetWorldPosition(VectorX::AddOffsetY(position, crit ? 23 : 30));
    FadeAway(type, 0.3f);
}

void DamageFXobj::ShowMultiplier(int multiplier, Vec2 position, TileType type) {
    const float seconds = Tuning::TileMultiplierFbkDuration;
    const Color solid = ColorList::GetFontColor(type), gone = ColorList::GetFontColor(type, 0);
    Write(MultiplierWord(multiplier), type, 1);
    GetNode().SetScale(0.75f);
    GetNode().SetWorldPosition(position);
    PunchScale(DamageFXlabels, 0.1f, seconds, 6);
    Tint(Glow, solid, gone, 0.8f * seconds).Ease(Ease::InQuad);
    MoveToWorld(this, VectorX::AddOffsetY(position, 50), seconds).Ease(Ease::InExpo);
    Tint(DamageFXlabels, solid, gone, seconds).Ease(Ease::InQuad).OnComplete(this, &DamageFXobj::Hide);
}

void DamageFXobj::OnDisable() {
    Tweens::Kill(this);
    Tweens::Kill(DamageFXlabels);
    // ShowMultiplier shrinks the node to 0.75 and the other two never set its scale, so without
    // this a reused object would show its next number too small.
    GetNode().SetScale(1);
}

void DamageFXobj::Write(std::string text, TileType type, float labelScale) {
    DamageFXlabels->SetText(std::move(text));
    DamageFXlabels->SetScale(labelScale);
    DamageFXlabels->outlineColor = ColorList::GetSecondaryColor(type);
}

void DamageFXobj::FadeAway(TileType type, float glowShare) {
    const float seconds = Tuning::DamageNumberFxDuration;
    Glow->color = ColorList::GetFontColor(type, 0.5f);
    // With a share of 0.1 or 0.3 the glow is gone well before the text, whose end hides the
    // object.
    FadeTo(Glow, 0, glowShare * seconds);
    Tint(DamageFXlabels, ColorList::GetFontColor(type), ColorList::GetHighlightColor(type, 0), seconds)
        .Ease(Ease::InExpo)
        .OnComplete(this, &DamageFXobj::Hide);
}
