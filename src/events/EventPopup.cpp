/*
 * Runs a popup's entrance, its ways out and the handing over of a claim. Leaving by the back
 * button, or the end of the screen state, leads to `CallItQuits`, where `closing` lets only the
 * first call through. `CloseWithClaim` sets `closing` itself and quits a little later.
 */
#include "events/EventPopup.h"

#include "app/GeneralManager.h"
#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/screen/AndroidBackButton.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "events/UI_RewardPopup.h"
#include "town/StoreManager.h"
#include "town/shop/UI_ShopPopup.h"

using Enums::ScreenState;
using Enums::SoundClips;

void EventPopup::LaunchPopup(Signal<bool>& screenSignal, float dim) {
    screenSignal.Subscribe(this, [this](bool on) {
        if (!on) CallItQuits();
    });
    RegisterButton(closeButton, &EventPopup::BackClicked);
    // Fitted before the entrance, so that the punch starts from the final scale.
    FitToScreen();
    AnimateEntrance(blackout, dim, contentFader, 0.3f, border);
}

void EventPopup::AnimateEntrance(Ref<Node> blackout, float dim, Ref<Node> body, float punch, Ref<Node> border) {
    Fade(blackout, 0.1f, dim, 0.3f);
    Fade(body, 0, 1, 0.3f);
    PunchScale(body, punch, 0.3f, 5, 1);
    if (border) Fade(border, 1, 0, 2).Ease(Ease::OutQuart);
}

void EventPopup::FitToScreen() {
    // Shrinks but never enlarges: a screen with 0.75 of the design width and its full height gives
    // 0.75. It multiplies the present scale, so a second call would shrink again.
    const float fit = std::min({1.0f, static_cast<float>(ScreenX::Width()) / GeneralManager::DesigerWidth,
                                static_cast<float>(ScreenX::Height()) / GeneralManager::DesigerHeight});
    contentFader->SetScale(contentFader->scale.x * fit);
}

void EventPopup::Update() {
    if (Input::KeyWentDown(Input::Key::Back) && !UI_RewardPopup::Instance && !AndroidBackButton::DialogInFront())
        OnBackKey();
}

void EventPopup::BackClicked() {
    if (StateManager::ScreenState != screen || clicked || closing) return;
    StateManager::GoTo(ScreenState::MainLobby);
    // Does nothing if the change of state has already closed the popup through the screen signal.
    CallItQuits();
}

void EventPopup::CallItQuits() {
    if (!std::exchange(closing, true)) QuitPopup(true);
}

void EventPopup::FadeAway() {
    FadeTo(blackout, 0, 0.25f).Ease(Ease::InQuart);
    FadeTo(contentFader, 0, 0.1f).Ease(Ease::InQuart);
}

void EventPopup::GoGems() {
    if (closing) return;
    // Chosen before the state changes, so the page is set when the shop opens. `closing` stays
    // false, which leaves the quitting to the screen signal.
    UI_ShopPopup::ShopPage = ShopPages::BuyGems;
    StateManager::GoTo(ScreenState::Shop);
    UI_HUD::Instance->ShowAllTops();
    FadeAway();
    StoreManager::Instance->CheckForRain(false);
    PlaySfx(SoundClips::SlideSoftReverse);
}

bool EventPopup::MayClaim() {
    if (UI_RewardPopup::ClaimFits()) return true;
    UI_HUD::TellGoodsRefused();
    return false;
}

void EventPopup::ShowClaim() {
    // Granted in the frame that records the claim, before the popup that shows it is built.
    UI_HUD::Instance->TurnOff();
    UI_RewardPopup::Show(UI_RewardPopup::DealGiftType());
    PlaySfx(SoundClips::MagicChest, true);
}

void EventPopup::CloseWithClaim() {
    // From here on `CallItQuits` does nothing, so the popup stays until the delayed call quits it.
    closing = true;
    GeneralManager::IsAviliableShowLobby = true;
    UI_HUD::Instance->TurnOff();
    // Granted in the frame that records the claim, so that closing the game cannot come between the two.
    After(0.1f, [this, granted = UI_RewardPopup::DealGiftType()] {
        QuitPopup(true);
        UI_RewardPopup::Show(granted);
        PlaySfx(SoundClips::MagicChest, true);
    });
}
