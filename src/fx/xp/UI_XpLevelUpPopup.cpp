#include "fx/xp/UI_XpLevelUpPopup.h"

#include "app/lobby/UI_HUD.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "fx/FXManager.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_XpLevelUpPopup);

void UI_XpLevelUpPopup::Wake() {
    Instance = this;
}

void UI_XpLevelUpPopup::Start() {
    // Where the popup has been put by now, which is not where it was made.
    XpTargetPos = bar->WorldPosition();
    Setup();
}

void UI_XpLevelUpPopup::HighlightIcon() {
    Tweens::Complete(xpIcon);
    PunchScale(xpIcon, 0.6f, 0.15f, 2, 0.2f);
    Tint(xpIcon, ColorList::Bleach, Color::White, 0.05f);
}

void UI_XpLevelUpPopup::Collect() {
    const int energyBefore = UserProfile::Energy();
    UserProfile::LevelUpXP(Levels());
    FlyRewards(energyBefore);
    if (UserProfile::IsLevelingUp()) LoadPopup<Enums::Popups::XpLevelUpPopup>(GetNode().Parent());
    QuitPopup(true);
    UI_HUD_widget::_Available = true;
}

void UI_XpLevelUpPopup::FlyRewards(int energyBefore) const {
    using Enums::ItemType;
    FXManager& effects = *FXManager::Instance;
    const UI_HUD& hud = *UI_HUD::Instance;
    // The energy flies where the level-ups filled it from empty: for one level, where it is now within the cap.
    const int energyGiven = UserProfile::Energy() - energyBefore;
    if (energyBefore <= 0)
        effects.ShowFlyingItemFX(energyReward->WorldPosition(), hud.GetEnergyPos(), energyGiven, ItemType::Energy);
    effects.ShowFlyingItemFX(gemReward->WorldPosition(), hud.GetGemsPos(), Tuning::XpRewardGems * Levels(),
                             ItemType::Gems);
}
