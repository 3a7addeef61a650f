/*
 * Grants the levels shown inside the battle results, sends gems and energy flying to their
 * counters, and then either replays the celebration or closes it.
 */
#include "fx/xp/UI_ResultInsiderXPLevelUpPopup.h"

#include "data/Tuning.h"
#include "fx/FXManager.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_ResultInsiderXPLevelUpPopup);

void UI_ResultInsiderXPLevelUpPopup::Collect() {
    using Enums::ItemType;
    // Read before the level-up changes it, since the energy that flies is the difference.
    const int energyBefore = UserProfile::Energy();
    UserProfile::LevelUpXPInGameplay(Levels());

    UI_ResultsPopup& results = *UI_ResultsPopup::Instance;
    FXManager::Instance->ShowFlyingItemFX({}, results.GetGemsPos(), Tuning::XpRewardGems * Levels(), ItemType::Gems);
    FXManager::Instance->ShowFlyingItemFX({}, results.GetEnergyPos(), UserProfile::Energy() - energyBefore,
                                          ItemType::Energy);

    if (UserProfile::IsLevelingUp())
        Setup();
    else
        Run(Outro());
    results.ReflashNextButton();
}

Sequence UI_ResultInsiderXPLevelUpPopup::Outro() {
    co_await ScaleTo(this, 1.07f, 0.15f).Ease(Ease::InQuart);
    GetNode().SetAlpha(0);
    // The popup is only switched off, so its scale is restored for the next showing; OnEnable
    // restores the alpha.
    GetNode().SetScale(1);
    SetActive(false);
}
