/*
 * Goes through the stalls that want attention and taps each until it has no work left. The step
 * picks one tap from the state of the screen and the stall, so it can be repeated until the errand
 * is done.
 */
#include "Player.h"
#include "app/StateManager.h"
#include "campaign/Errand.h"
#include "campaign/Errands.h"
#include "campaign/Hands.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"

namespace drive {
namespace {

using Enums::ScreenState;

bool HasWork(const StoreData& stall) {
    return stall.IsUnlocked() && stall.IsNotifiable();
}

void TendStall(const StoreData& stall) {
    if (UI_Store::IsUpgrading) return;
    const UI_Store& store = *StoreManager::Stores.at(stall.LevelIndex());
    if (StateManager::ScreenState == ScreenState::Stall && store.IsSelected() && stall.IsReadyToUpgrade()) {
        // The second button is tried only if the first could not be tapped.
        if (!TryTap("StallPopup/InfoFader/GoToUpgradeButton"))
            TryTap("StallPopup/ButtonsNode/EvolveButtonNode/UpgradeButton");
        return;
    }
    if (!HeadForLobby(StateManager::DarkMode)) return;

    // The stall is selected first; its dots count from 1. An upgrade waits until the takings are
    // collected, because collecting goes through the stall's sprite.
    if (!store.IsSelected())
        TryTap(fmt::format("trayDots/dotModel#{}", stall.LevelIndex() + 1));
    else if (stall.IsReadyToUpgrade() && !stall.IsReadyToCollect())
        TryTap(store.GetNode().Child("StorePopupButton"));
    else if (store.State != UI_Store::StoreStage::Open)
        TryTap(Ref<Node>(store.storeWidget->StoreSprite));
}

} // namespace

void TendStalls() {
    for (const StorePtr& stall : UserProfile::GetAllStoreData())
        if (HasWork(*stall))
            Errand{"tend " + stall->Name(), [&] { return !HasWork(*stall); }, [&] { TendStall(*stall); }}.Run();
}

} // namespace drive
