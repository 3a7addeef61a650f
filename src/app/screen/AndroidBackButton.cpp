/*
 * Sends one press of the back key to one receiver. Native sheets, a running cooldown and the
 * tutorial hold the key back first; then CloseDialog offers it to the small popups, and only if
 * none takes it does LeaveScreen choose by the current screen state. Screens are reached through
 * their static instances, so an absent one is simply passed over.
 */
#include "app/screen/AndroidBackButton.h"

#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "battle/hud/UI_PausePopup.h"
#include "engine/services/Native.h"
#include "fx/xp/UI_XpPopup.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/details/UI_CharacterInfo.h"
#include "heroes/details/UI_EvolutionPopup.h"
#include "heroes/details/UI_TokenInfoTab.h"
#include "heroes/items/UI_EvoPopup.h"
#include "heroes/items/UI_ItemPopup.h"
#include "map/UI_ZonePopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "town/UI_StorePopup.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/Tutorial.h"

namespace {

/// Calls a method of a screen if that screen exists, and says whether it did.
template <class Screen, class Result>
bool Ask(Result (Screen::*method)()) {
    // The result tells only that the screen existed; what its method returned is dropped.
    if (!Screen::Instance) return false;
    (*Screen::Instance.*method)();
    return true;
}

} // namespace

void AndroidBackButton::Update() {
    if (!Input::KeyWentDown(Input::Key::Back) || Native::IsInFront()) return;
    Log::Info("-----------------------返回键按下------------------");
    if (!cooldown && !Tutorial::Instance && !CloseDialog()) LeaveScreen();
}

bool AndroidBackButton::DialogInFront() {
    return Native::IsInFront() || (UI_ConfirmationPopup::Instance && UI_ConfirmationPopup::Instance->IsOn()) ||
           UI_XpPopup::Instance || UI_EvoPopup::Instance;
}

bool AndroidBackButton::CloseDialog() {
    // The prompt can exist while it is hidden, so its instance alone does not count as open.
    if (UI_ConfirmationPopup::Instance && UI_ConfirmationPopup::Instance->IsOn())
        return Ask(&UI_ConfirmationPopup::OnAndroidBack);
    // The first popup that takes the key ends the chain, so one press closes one popup. The token
    // tab may exist and still decline.
    return Ask(&UI_XpPopup::CallItQuits) || Ask(&UI_EvoPopup::BackClicked) ||
           (UI_TokenInfoTab::Instance && UI_TokenInfoTab::Instance->CloseByBackKey());
}

void AndroidBackButton::LeaveScreen() {
    using enum Enums::ScreenState;
    switch (StateManager::ScreenState) {
    case MainLobby: Ask(&UI_ConfirmationPopup::LaunchAndroidQuitsies); break;
    case Zone:
    case LevelDetails:
        if (Ask(&UI_ZonePopup::BackClicked)) CoolDown();
        break;
    case Levels:
        if (Ask(&UI_ZonePopup::ReturnClicked)) CoolDown();
        break;
    case HeroDetails:
        // The evolution popup takes the key before the character window, and closing it starts no
        // cooldown.
        if (!Ask(&UI_EvolutionPopup::OnBackClicked) && Ask(&UI_CharacterInfo::CloseWindow)) CoolDown();
        break;
    case ItemDetails:
        if (Ask(&UI_ItemPopup::OnCloseClicked)) CoolDown();
        break;
    case Gameplay: TogglePause(); break;
    case Stall: Ask(&UI_StorePopup::OnAndroidBack); break;
    case Shop:
    case Chests: Ask(&UI_ShopPopup::OnBackButton); break;
    case Heroes: Ask(&UI_HeroesPopup::BackClicked); break;
    default: break;
    }
}

void AndroidBackButton::TogglePause() {
    // An open pause popup means that the key resumes the game. Otherwise it pauses, but only while
    // the game state is Ready.
    if (Ask(&UI_PausePopup::ResumeGame)) return;
    if (GameManager::Instance && GameManager::GameplayState() == Enums::GameplayState::Ready)
        BattleStatsProfile::Instance->PauseGame();
}

void AndroidBackButton::CoolDown() {
    cooldown = true;
    // A press 0.2 seconds after leaving is dropped; one after 0.4 seconds acts again.
    After(0.35f, [this] { cooldown = false; });
}
