/*
 * Plays the sale's entrance over the lobby, then waits for one of two taps. Start tells the main
 * screen OnMainLobby(false); CancelClicked reverses that or goes back to the lobby, while GoToShop
 * moves on to the gem page. Both end in ClosePopup, which fades out and destroys the node. The
 * clicked flag ties the steps together: it blocks both buttons until AnimateEntrance clears it,
 * and the first tap sets it again.
 */
#include "town/shop/UI_ArenaSalePopup.h"

#include "app/lobby/UI_DailyPopup.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/ColorList.h"
#include "data/Sounds.h"
#include "town/StoreManager.h"
#include "town/shop/GemSale.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_ArenaSalePopup);

namespace {

// The rest height is read before the shift, so the part ends where the layout put it: at y 100
// with an offset of -30 it starts at 70 and moves back to 100.
void SettleFrom(NodeArg part, float offset, float seconds, Ease ease) {
    const float rest = part->position.y;
    part->position.y += offset;
    MoveY(part, rest, seconds).Ease(ease);
}

} // namespace

void UI_ArenaSalePopup::Wake() {
    if (TutorialManager::IsTutorialOn()) Destroy();
    Instance = this;
}

void UI_ArenaSalePopup::Start() {
    // Wake calls Destroy during the tutorial, and this check keeps such a popup from touching the
    // lobby or starting its entrance.
    if (GetNode().IsDoomed()) return;
    PopupHelper::RegisterButton(MainButton, this, &UI_ArenaSalePopup::GoToShop);
    PopupHelper::RegisterButton(CancelButton, this, &UI_ArenaSalePopup::CancelClicked);
    UI_MainScreen::Instance->OnMainLobby(false);
    PromoTitleLabels->SetText(GemSale::Text("sale_x_off"));
    Run(AnimateEntrance());
}

Sequence UI_ArenaSalePopup::AnimateEntrance() {
    co_await NextFrame();
    StoreManager::RainAllowed = false;
    StateManager::Firstsy = false;
    if (!UI_DailyPopup::DailyShown) co_await Seconds(1.2f);

    InitialGlow->SetActive(true);
    FadeTo(Fader, 1, 0.2f).Ease(Ease::OutQuint);
    PunchScale(Fader, 0.3f, 0.7f);
    SettleFrom(Ribbon, 30, 1.2f, Ease::OutElastic);
    SettleFrom(MarketTop, -30, 1.5f, Ease::OutElastic);
    SettleFrom(Worker, -30, 0.85f, Ease::OutQuint);
    PlaySfx(Enums::SoundClips::Slide);
    co_await Seconds(0.1f);

    for (const Ref<Node>& prop : GemProps) {
        Tint(prop, ColorList::BleachTransparent, Color::White, 0.35f).Ease(Ease::OutQuart);
        PunchScale(prop, 0.3f, 0.35f);
        co_await NextFrame();
        co_await NextFrame();
    }
    co_await Seconds(0.1f);
    FadeTo(MainButton, 1, 0.35f);
    Flash(MainButton->Child("face"), ColorList::Bleach, 0.35f);
    PunchScale(MainButton, 0.07f, 0.3f);
    co_await NextFrame();

    FadeTo(CancelButton, 1, 0.35f);
    PunchScale(CancelButton, 0.07f, 0.3f);
    if (UI_MainScreen::ShowPromoTimer) Run(GemSale::Countdown(TimerLabel));
    clicked = false;
}

void UI_ArenaSalePopup::GoToShop() {
    if (std::exchange(clicked, true)) return;
    if (!TutorialManager::IsTutorialOn()) {
        // Set before GoTo, so that the shop finds its page when it opens.
        UI_ShopPopup::ShopPage = ShopPages::BuyGems;
        StateManager::GoTo(ScreenState::Shop);
        UI_HUD::Instance->ShowAllTops();
    } else if (StateManager::ScreenState != ScreenState::MainLobby) {
        StateManager::GoTo(ScreenState::MainLobby);
    }
    Run(ClosePopup());
}

void UI_ArenaSalePopup::CancelClicked() {
    if (std::exchange(clicked, true)) return;
    if (StateManager::ScreenState == ScreenState::MainLobby)
        UI_MainScreen::Instance->OnMainLobby(true);
    else
        StateManager::GoTo(ScreenState::MainLobby);
    Run(ClosePopup());
}

Sequence UI_ArenaSalePopup::ClosePopup() {
    FadeTo(Fader, 0, 0.15f).Ease(Ease::OutQuint);
    PunchScale(Fader, 0.3f, 0.15f);
    // The longest of the fades is the one awaited, 0.2 seconds against 0.15, so the others are
    // over by the time of Destroy.
    co_await FadeTo(Blackout, 0, 0.2f);
    Destroy();
}
