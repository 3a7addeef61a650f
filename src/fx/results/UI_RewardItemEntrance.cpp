/*
 * Brings one reward card into the results: the prize flies out from a given point, its name,
 * counts and bar appear, and a figurine already owned turns into tokens. AnimateEntrance awaits
 * these phases in turn, then slides the row on to the next card. Tweens that aren't awaited
 * overlap the steps after them, so the short waits set the rhythm, and spd scales nearly all of
 * it.
 */
#include "app/StateManager.h"
#include "arena/UI_ArenaResultsPopup.h"
#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "engine/services/Localization.h"
#include "engine/ui/SpriteAnimation.h"
#include "fx/CountSteps.h"
#include "fx/FXManager.h"
#include "fx/results/UI_ResultsPopup.h"
#include "fx/results/UI_RewardItem.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"

using Enums::AnimatedFXtype;
using Enums::SoundClips;

namespace {

/// True until the player has watched one conversion, which is played slowly.
constexpr std::string_view kFirstConversionKey = "figurineConverted";

// Only the colour channel is cleared, so a width or scale tween on the node runs on. Two endless
// tints would otherwise fight over the colour.
void Pulse(NodeArg node, Color from, Color to, float seconds) {
    Tweens::Kill(node, Channel::Color);
    Tint(node, from, to, seconds).Loops(Tween::kForever, Loop::Yoyo);
}

void Sparkle(AnimatedFXtype type, const Node& at) {
    if (FXManager::Instance) FXManager::Instance->ShowAnimatedFX(type, at.WorldPosition());
}

} // namespace

float UI_RewardItem::spd() const {
    if (StateManager::IsArenaBattle()) return UI_ArenaResultsPopup::Spd();
    if (UI_ResultsPopup::SkipAnims) return quickloot ? 0.35f : 0.65f;
    return quickloot ? 0.7f : 1;
}

Sequence UI_RewardItem::AnimateEntrance(Vec2 origin, bool last) {
    Animating = true;
    co_await FlyOut(origin);
    co_await RevealDetails();
    if (IsConverted()) co_await ConvertToTokens();

    // The next card's place is one to the left of this one's; the row brings it to the middle.
    const Ref<Node> row = fader->Parent();
    // The row's scale shrinks distances inside it: with this card at x -200, OffsetCard 100 and a
    // scale of 0.5, the row moves to 150, where the next place, -300, lands on 0.
    if (!last) MoveX(row, (OffsetCard - fader->position.x) * row->scale.x, 0.3f * spd()).Ease(Ease::OutQuart);
    Animating = false;
}

Sequence UI_RewardItem::FlyOut(Vec2 origin) {
    // The resting place is read before the card is put at the origin, since the move must end
    // there.
    const Vec2 myPos = fader->position;
    fader->SetWorldPosition(origin);
    fader->SetScale(0.25f);
    prizeScaler->SetScale(1);
    background->SetAlpha(0);

    Tint(prizeIcon, ColorList::Bleach, Color::White.WithAlpha(IsConverted() ? 0.4f : 1), 0.35f * spd());
    ScaleTo(fader, 1, 0.5f * spd()).Ease(Ease::OutQuint);
    Fade(fader, 0, 1, 0.4f * spd()).Ease(Ease::OutQuart);
    ScaleTo(prizeScaler, 4, 0.5f * spd()).Ease(Ease::OutElastic);
    const Tween move = MoveTo(fader, myPos, 0.5f * spd()).Ease(Ease::OutQuint);
    FadeTo(FXStarBurst, 0.8f, 0.2f * spd()).Ease(Ease::InQuad);
    // The burst must finish brightening before its fade-out starts. The move then has 0.3 of its
    // 0.5 seconds left, both scaled by spd.
    co_await Seconds(0.2f * spd());

    FadeTo(FXStarBurst, 0, 0.5f * spd()).Ease(Ease::InQuart);
    co_await move;
}

Sequence UI_RewardItem::RevealDetails() {
    const Ref<Label> amount = showBottomCount ? amountLabelsBottom : showTopCount ? amountLabels : nullptr;
    FadeTo(background, bgAlpha, 0.3f * spd());
    if (amount) Fade(amount, 0, 1, 0.5f * spd());
    ScaleTo(prizeScaler, 2, 0.3f * spd()).Ease(Ease::InOutBack);
    co_await Seconds(0.1f * spd());

    SmokePoof->SetActive(true);
    After(0.4f, [this] { SmokePoof->SetActive(false); });
    PlaySfx(SoundClips::TileMatch, true);
    if (amount) {
        PunchScale(amount, 0.3f, 0.3f * spd());
        Sparkle(AnimatedFXtype::PlinMild, *amount);
    }

    std::vector<NodeArg> details{TitleNameLabel};
    if (showSubTitle) details.push_back(SubTitleNameLabels);
    if (countTotal > 0) details.push_back(ProgressNode);
    if (!showBottomCount) details.push_back(CountLabel);
    // The fades start together and differ in length: 0.4, 0.5, 0.6 seconds and so on at spd 1.
    // Only the stagger shrinks with spd, not the 0.4.
    for (size_t i = 0; i < details.size(); ++i) FadeTo(details[i], 1, i / 10.0f * spd() + 0.4f);
    for (const Ref<Node>& tier : tierNodes) FadeTo(tier, 1, 0.45f * spd());

    if (countTotal > 0) {
        if (count >= countTotal) CelebrateFullBar();
        GrowBar(0.4f * spd(), 0.5f * spd());
        PunchScale(CountLabel, 0.5f, 0.5f * spd());
    }
    co_await Seconds(0.4f * spd());
}

void UI_RewardItem::GrowBar(float seconds, float flashSeconds) {
    // A count of 30 out of 50 fills 0.6 of the width, and 70 out of 50 just fills it. A total of
    // zero gives a full bar and avoids the division.
    const float share = countTotal > 0 ? Clamp01(static_cast<float>(count) / countTotal) : 1;
    ProgressBar->SetWidth(0);
    WidthTo(ProgressBar, share * barWidth, seconds);
    Tint(ProgressBar, ColorList::Bleach, Color::White, flashSeconds);
}

// A token card returns before hd is read; for other types hd must be set, as it gives the colours.
void UI_RewardItem::CelebrateFullBar() {
    if (ItemData.Type == Enums::ItemType::Token) {
        levelupNode->SetActive(true);
        Pulse(ProgressBarBG, (ProgressBarBG->color * 4).WithAlpha(1), ProgressBarBG->color, 0.25f);
        Pulse(levelupNode, {1.5f, 1.5f, 1.5f, 1}, Color::White, 0.25f);
        return;
    }
    const Color heroColor = ColorList::GetFontColor(hd->TileType);
    notification->SetActive(true);
    gradientBG->SetActive(true);
    gradientBG->gradient = {ColorList::GetHighlightColor(hd->TileType, 0), heroColor.WithAlpha(0.3f)};
    Pulse(gradientBG, Color::White, Color::White.WithAlpha(0.6f), 0.3f);
    Pulse(background, heroColor, Color::White, 0.3f);
    Pulse(unlockedTextLabels, heroColor, Color::White, 0.3f);
}

Sequence UI_RewardItem::ConvertToTokens() {
    // The flag is cleared before the animation starts, so a conversion that is cut short still
    // counts as the first. That first one ignores spd.
    const bool first = BoolPrefs::GetBool(kFirstConversionKey, true);
    if (first) BoolPrefs::SetBool(kFirstConversionKey, false);
    const auto pace = [this, first](float slow, float usual) { return first ? slow : usual * spd(); };

    PlaySfx(SoundClips::HeroCollect);
    // The figurine is the hero's already, and turns into tokens.
    CountLabel->SetText(fmt::format("[FF0000]{}[-]", LanguageManager::Get("Owned")));
    PunchScale(CountLabel, 0.1f, pace(0.6f, 0.4f));
    co_await Seconds(pace(1, 0.4f));

    Tweens::Complete(CountLabel);
    ShowProgress(UserProfile::GetTokens(hd->Index), hd->TokenCost());
    // RevealDetails fades this node in only for a card with a total, so it may still be hidden
    // here.
    ProgressNode->SetAlpha(1);
    GrowBar(pace(0.5f, 0.3f), pace(1.7f, 1.3f));
    PunchScale(CountLabel, 0.5f, pace(0.6f, 0.4f));
    TurnIntoToken(first ? 0.5f : 0.3f);

    const CountSteps steps(convertedData.Amount);
    // Paced by frames and not by spd: one for each step, two the first time. Odd steps click, so
    // five steps give three clicks.
    for (int step = 1; step <= steps.Count(); ++step) {
        amountLabels->SetText(LanguageManager::Get("amount_times", {steps.At(step)}));
        if (step % 2 == 1) PlaySfx(SoundClips::ClickSmall, true);
        co_await NextFrame();
        if (first) co_await NextFrame();
    }
    co_await Seconds(pace(0.8f, 0.4f));
}

void UI_RewardItem::TurnIntoToken(float seconds) {
    TitleNameLabel->SetText(Localization::ToUpper(LanguageManager::Get("Token")));
    // The count-up in ConvertToTokens writes to this label, which RevealDetails leaves alone
    // unless it is the count it chose.
    amountLabels->SetAlpha(1);
    amountLabels->gradientTop = Color::White;
    amountLabels->gradientBottom = ColorList::GoldFontColor;
    prizeIcon->ShowAtNativeSize(hd->TokenSprite());
    Tint(prizeIcon, ColorList::Bleach, Color::White, seconds);
    PunchScale(prizeIcon, 0.3f, seconds);
    Sparkle(AnimatedFXtype::Plin, *prizeIcon);
}
