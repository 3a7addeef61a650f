/*
 * Plays the level-up show and takes the one tap that ends it. Setup works out how many levels are
 * due, fills the labels and starts Intro, which hides the parts and then reveals bar, headline,
 * rewards and button in that order. The tap goes through CallItQuits to the subclass's Collect,
 * which may call Setup again for another round, so everything a showing changes is reset at its
 * start.
 */
#include "fx/xp/LevelUpCelebration.h"

#include "app/screen/iPhoneXAutoOffset.h"
#include "arena/UI_ArenaFinalePopup.h"
#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/FXManager.h"
#include "profile/UserProfile.h"
#include "town/shop/UI_ArenaSalePopup.h"

namespace {

// Measured from the middle of the screen: a height of 1000 and a margin of 40 give y -460.
Vec2 ButtonPos() {
    return {0, iPhoneXAutoOffset::Margin() - ScreenX::Height() / 2};
}

/// A count takes the words that agree with it.
std::string TextWith(std::string_view key, int number) {
    return LanguageManager::Count(key, number);
}

bool IsAnotherPopupFirst() {
    return UI_ArenaFinalePopup::Instance || UI_ArenaSalePopup::Instance;
}

void PoofAt(const Node& node) {
    FXManager::Instance->ShowAnimatedFX(Enums::AnimatedFXtype::BigPoof, node.WorldPosition());
}

} // namespace

// Can be called again on the same popup. The old intro is stopped first, or two would move the
// same nodes.
void LevelUpCelebration::Setup() {
    clicked = false;
    FillLabels();
    RegisterButton(collectButton, &LevelUpCelebration::CallItQuits);
    intro.Stop();
    intro = Run(Intro());
}

void LevelUpCelebration::CallItQuits() {
    if (std::exchange(clicked, true)) return;
    PlaySfx(Enums::SoundClips::Collect);
    Collect();
}

// At level 4 with two levels due, the label reads 6 and the need is the sum of the requirements at
// 4 and 5. With none due it still shows one level. The reward texts give the amount for a single
// level, and the times labels, hidden for one level, carry the multiplier.
void LevelUpCelebration::FillLabels() {
    const int level = UserProfile::XPLevel();
    levels = std::max(1, UserProfile::LevelsDue());
    std::int64_t need = 0;
    for (int taken = 0; taken < levels; ++taken) need += UserProfile::XpRequiredAt(level + taken);
    levelLabels->SetText(std::to_string(level + levels));
    xpCountLabels->SetText(fmt::format("{}/{}", UserProfile::XP(), need));
    for (const Ref<Label>& times : timesLabels) {
        times->Parent()->SetActive(levels > 1);
        times->SetText(LanguageManager::Get("amount_times", {levels}));
    }
    bonusLabels->SetText(TextWith("xp_pop_atkbonus", Tuning::XpAttackBonus));
    attackSubLabel->SetText(TextWith("xp_pop_atkdesc2", Tuning::XpAttackBonus));
    energyTitleLabels->SetText(TextWith("xp_pop_stamina", Tuning::XpRewardEnergyCap));
    lootSubLabel->SetText(TextWith("xp_pop_extradesc", Tuning::XpRewardGems));
}

// The endless tints of an earlier showing would go on writing to the bar, so they are killed
// before its width and colour are reset.
void LevelUpCelebration::HideEverything() {
    Tweens::Kill(bar);
    bar->SetWidth(0);
    bar->color = Color::White;
    Tweens::Kill(buttonAnchor);
    buttonAnchor->position = ButtonPos() - Vec2{0, 260};
    for (const Ref<Node>& part : {fader, top, levelUpText}) part->SetAlpha(0);
    for (const Ref<Node>& reward : rewardWidgets) reward->SetAlpha(0);
}

Sequence LevelUpCelebration::Intro() {
    PlaySfx(Enums::SoundClips::XPLevel);
    HideEverything();
    co_await NextFrame();
    co_await Seconds(0.7f);
    // The parts are hidden by now, so nothing shows through while an arena finale or sale popup is
    // open.
    co_await While(IsAnotherPopupFirst);

    Flash(background, 5, 0.45f);
    FadeTo(fader, 1, 0.1f);
    co_await Seconds(0.3f);

    WidthTo(bar, barWidth, 0.5f).Ease(Ease::InOutQuad);
    TintTo(bar, bar->color * 2, 0.1f).Loops(Tween::kForever, Loop::Yoyo);
    co_await Seconds(0.3f);
    co_await RevealHeadline();

    // Ends the quick pulse but leaves the width alone; a plain kill could stop the bar short.
    Tweens::Kill(bar, Channel::Color);
    Tint(bar, Color::White, Color::White * 1.2f, 0.4f).Ease(Ease::InOutQuad).Loops(Tween::kForever, Loop::Yoyo);
    FXManager::CurrentColor = ColorList::GetFontColor(Enums::TileType::Blue, 0.7f);
    co_await RevealRewards();

    MoveTo(buttonAnchor, ButtonPos(), 0.5f).Ease(Ease::OutQuint);
}

Sequence LevelUpCelebration::RevealHeadline() {
    Tint(levelUpText, {2, 2, 2, 0}, Color::White, 0.4f);
    PunchScale(levelUpText, 0.3f, 0.4f);
    co_await Seconds(0.2f);

    FadeTo(top, 1, 0.3f);
    top->SetScale(2);
    const Tween drop = ScaleTo(top, 1, 0.5f).Ease(Ease::OutBounce);
    // The poof comes halfway through the 0.5-second drop, and the rest of the drop is then
    // awaited.
    co_await Seconds(0.25f);

    PoofAt(*top);
    co_await drop;
}

// Each reward takes half a second before the next begins, so the three last 1.5 seconds.
Sequence LevelUpCelebration::RevealRewards() {
    for (const Ref<Node>& reward : rewardWidgets) {
        FadeTo(reward, 1, 0.5f).Ease(Ease::OutQuart);
        PunchScale(reward, 0.1f, 0.3f);
        co_await Seconds(0.1f);
        PoofAt(*reward);
        co_await Seconds(0.4f);
    }
}
