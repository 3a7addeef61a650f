/*
 * Waits a moment, then pops a multiplier that hops upward, drifts sideways and fades. The rise
 * moves the whole node and the drift a child, so each axis keeps its own easing. The awaited drift
 * lasts as long as the longest tween, so hiding comes last.
 */
#include "fx/pooled/MultiplierFXobj.h"

#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Tuning.h"
#include "fx/AnimationList.h"

REGISTER_COMPONENT(MultiplierFXobj);

Sequence MultiplierFXobj::Show(Enums::TileType type, int multiplier, Vec2 position, bool driftsRight) {
    feedbackAlpha->SetAlpha(0);
    co_await Seconds(0.3f);

    feedbackLabel->SetText(LanguageManager::Get("multiplier", {multiplier}));
    feedbackLabel->color = ColorList::GetFontColor(type);
    feedbackGlow->color = ColorList::GetHighlightColor(type);
    GetNode().SetWorldPosition(VectorX::AddOffsetY(position, 80));
    // The last drift left this child 40 to 60 units aside, so a reused badge must start from the
    // centre again.
    feedbackAlpha->position = {};

    const float seconds = Tuning::MultiplierFxDuration;
    Fade(feedbackGlow, 1, 0.3f, 0.2f * seconds).Ease(Ease::InQuad);
    Fade(feedbackAlpha, 1, 0, seconds).Ease(Ease::InExpo);
    PunchScale(feedbackLabel, 0.8f, 0.5f * seconds, 2, 0.2f);
    MoveY(this, GetNode().position.y + Random::Range(40, 60), seconds).Ease(AnimationList::Blink);
    co_await MoveX(feedbackAlpha, Random::Range(40, 60) * (driftsRight ? 1 : -1), seconds).Ease(Ease::Linear);
    SetActive(false);
}
