/*
 * Shows and animates the progress towards the gold chest's next level. Show has to come first: it
 * reads the count and the requirement that the other methods measure against. CountChest then adds
 * the opened chest and, if that fills the bar, waits for the celebration, while Empty runs the bar
 * back to nothing.
 */
#include "town/shop/ChestLevelBar.h"

#include "app/lobby/UI_HUD.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "fx/AnimationList.h"
#include "fx/FXManager.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"
#include "town/shop/ChestDisplay.h"

REGISTER_COMPONENT(ChestLevelBar);

void ChestLevelBar::Show(Color levelColor, Color nextLevelColor) {
    _chestCount = UserProfile::ChestCount();
    _chestReq = Tuning::ShopGoldChestLevelUpRequirement();
    ShowCount(_chestCount, false);
    barLabel->color = (Color::White + levelColor) / 2;
    Tweens::Kill(bar);
    bar->color = progressLabel->color = levelColor;
    bar->SetActive(_chestCount > 0);
    bar->SetWidth(WidthFor(_chestCount));
    gemBonus->SetText(fmt::format("+{}", Tuning::GoldChestLevelUpGemReward));
    nextChestLabel->color = nextLevelColor;
    nextChest->SetSprite(ChestDisplay::GoldChestSprite(UserProfile::ChestLevel() + 1));
}

float ChestLevelBar::WidthFor(int count) const {
    // Multiplying by the float width first avoids integer division: 3 of 10 on a width of 200
    // gives 60. The minimum keeps a surplus count inside the bar.
    return std::min(fullWidth, fullWidth * count / _chestReq);
}

void ChestLevelBar::ShowCount(int count, bool punch) {
    barLabel->SetText(fmt::format("{}/{}", count, _chestReq));
    if (punch) PunchScale(barLabel, 0.5f, 0.5f, 5, 0.5f);
}

Sequence ChestLevelBar::CountChest(bool fillsBar) {
    bar->SetActive(true);
    co_await Seconds(0.3f);
    FadeTo(infoFader, 1, 0.3f);
    FadeTo(barFader, 1, 0.3f);
    progressLabel->SetActive(!fillsBar);
    nextChestLabel->SetActive(fillsBar && !UI_ResultsPopup::IgnoreChestUpgrade);

    // A filling chest jumps straight to the requirement, whatever count Show read.
    _chestCount = fillsBar ? _chestReq : _chestCount + 1;
    WidthTo(bar, WidthFor(_chestCount), 0.8f).Ease(AnimationList::FlyCollectionMove);
    ShowCount(_chestCount, true);
    if (fillsBar)
        co_await Celebrate();
    else
        Flash(bar, ColorList::Bleach, 0.6f);
}

/// The gems were credited with the purchase.
Sequence ChestLevelBar::Celebrate() {
    co_await Seconds(1);
    // Not awaited, so the bar goes on flashing as the gems fly off half a second later.
    Flash(bar, 2, 0.1f).Loops(21, Loop::Yoyo);
    co_await Seconds(0.5f);
    FXManager::Instance->ShowFlyingItemFX(gemBonus->WorldPosition(), UI_HUD::Instance->GetGemsPos(),
                                          Tuning::GoldChestLevelUpGemReward, Enums::ItemType::Gems);
    co_await Seconds(1);
}

Sequence ChestLevelBar::Empty() {
    bar->SetActive(true);
    // Show has set the width for the new level, so the bar is filled again before it shrinks.
    bar->SetWidth(fullWidth);
    WidthTo(bar, 0, 0.4f);
    // Lasts as long as the shrinking, so the bar is hidden only once it is empty.
    co_await Seconds(0.4f);
    bar->SetActive(false);
    ShowCount(0, true);
}
