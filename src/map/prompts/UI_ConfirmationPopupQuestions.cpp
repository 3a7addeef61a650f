// The plain questions, and the chapter prize.

#include "app/StateManager.h"
#include "app/screen/AndroidBackButton.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "engine/services/Browser.h"
#include "map/prompts/PromptKit.h"
#include "profile/BoolPrefs.h"
#include "sdk/services/AnalyticsManager.h"
#include "town/StoreManager.h"
#include "town/TownRules.h"

using namespace prompts;
using Enums::ScreenState;

// The buttons are the other way round from most questions: confirm means staying and only closes
// the popup, while cancel is the one that quits the app.
void UI_ConfirmationPopup::LaunchAndroidQuitsies() {
    Open(ScreenType::AndroidQuit, BackKey::Closes)
        .Title(Text("confirm_quit_title"))
        .Fairy()
        .Message(Text("confirm_exit"))
        .Confirm("btn_nevermind")
        .Cancel("btn_quit");
    PlaySfx(SoundClips::Click);
    actions.confirm = [this] { CallItQuits(); };
    actions.cancel = [this] { AndroidQuitConfirmed(); };
}

void UI_ConfirmationPopup::AndroidQuitConfirmed() {
    clicked = true;
    ConfirmationState = ScreenType::None;
    // The fade is killed before the alpha is set, since a tween still running would write its own
    // value over the zero. This path clears the screen by hand and does not go through
    // CallItQuits.
    Tweens::Kill(blackout);
    blackout->SetAlpha(0);
    fader->SetAlpha(0);
    StoreManager::PauseRain(false);
    AndroidBackButton::QuitApp();
}

// Both answers store the same "rateus" flag, so it records that the player has answered, not what
// was said. Only the analytics call tells the two apart.
void UI_ConfirmationPopup::LaunchRateUs() {
    Open(ScreenType::RateUs, BackKey::Closes)
        .Title(Text("rateus_title"))
        .Fairy()
        .Message(Text("rateus_subtitle"))
        .Confirm("btn_rateus")
        .Cancel("btn_never");
    PlaySfx(SoundClips::Click);
    actions.confirm = [this] { OnRateUsConfirmed(); };
    actions.cancel = [] {
        BoolPrefs::SetBool("rateus", true);
        AnalyticsManager::ReportRateUs(false);
    };
    // Asked at start-up, the question holds the lobby back.
    actions.close = [] {
        if (StateManager::ScreenState == ScreenState::Loading) StateManager::GoTo(ScreenState::MainLobby);
    };
}

void UI_ConfirmationPopup::OnRateUsConfirmed() {
    AnalyticsManager::ReportRateUs(true);
    // Recorded before the browser opens, so the answer is kept even if the player does not come
    // back from the store page.
    BoolPrefs::SetBool("rateus", true);
    Browser::Open(Tuning::AppStoreLinkANDROID);
    CallItQuits();
}

// Shows the count and what the whole stack brings in: 12 tokens at 50 apiece for the hero's tier
// read as 600. Nothing is sold here; the callback does that, and then the popup closes.
void UI_ConfirmationPopup::LaunchSellTokens(Callback callback, HeroPtr hd) {
    const int tokens = UserProfile::GetTokens(hd->Index);
    Open(ScreenType::SellTokens, BackKey::Closes)
        .Title(Text("sell_tokens"))
        .Picture(HeroPiece(*hd, true), GlowOf(TileType::Red, 0.1f))
        .Quantity(LanguageManager::Get("amount_times", {tokens}))
        .Message(LanguageManager::Get("sell_for",
                                      {Core::GroupThousands(tokens * Tuning::TokenSellPrice.at(hd->TierValue()))}))
        .Confirm("sell")
        .Cancel();
    PlaySfx(SoundClips::Error);
    actions.confirm = [this, callback] {
        if (callback) callback();
        CallItQuits();
    };
}

void UI_ConfirmationPopup::LaunchSpeedUpStore(Callback callback, StorePtr data) {
    const int remaining = TownRules::RemainingTime(*data);
    // Time and price are read once, when the question opens. The gem check on confirm uses this
    // same price, even though the stall's clock may have moved on.
    const int price = TownRules::SpeedUpCost(*data);
    // Exactly 60 still counts as seconds and 61 becomes 1 minute. Whole division drops the rest,
    // so 179 reads as 2 minutes.
    const bool inMinutes = remaining > 60;

    Open(ScreenType::SpeedUpStall, BackKey::Ignored)
        .Title(LanguageManager::Count(inMinutes ? "min_remaining" : "sec_remaining",
                                      inMinutes ? remaining / 60 : remaining))
        .Picture("clock_big", GlowOf(TileType::Red, 0.1f))
        .Message(LanguageManager::Get("confirm_speedup", {Core::GroupThousands(data->GetPayout())}))
        .Confirm(kGems.Price(price))
        .Cancel();
    PlaySfx(SoundClips::Click);
    actions.confirm = [this, callback, price] {
        // This only tests the balance. The handler neither takes the gems nor closes the popup;
        // after the test it hands over to the callback. Too few gems leave the callback uncalled.
        if (!HasGems(price)) return;
        actions.confirm = {};
        if (callback) callback();
    };
}

void UI_ConfirmationPopup::LaunchGemReward(Callback callback) {
    UI_HUD::Instance->ShowAllTops();
    Open(ScreenType::GemPrize, BackKey::Ignored)
        .Title(Text("confirm_chaptercomplete"), {Color::White, ColorList::GetIdleColor(TileType::Purple)})
        .Fairy()
        .Picture("shop_gems_1", GlowOf(TileType::Purple, 0.35f))
        .Message(Text("confirm_gemreward"))
        .Amount(kGems.Amount(Tuning::ChapterReward))
        .Note(Text("confirm_3stars"))
        .Continue("btn_collect");
    PlaySfx(SoundClips::Collect);
    // RewardGems calls its callback without testing it, so the collect action is set only when
    // there is one.
    if (callback) actions.collect = [this, callback] { transition = Run(RewardGems(callback)); };
}

/// The blackout stays while the gems fly.
Sequence UI_ConfirmationPopup::RewardGems(Callback callback) {
    PlaySfx(SoundClips::Collect);
    co_await NextFrame();
    // Only the fader goes. The callback then runs at once, and the two seconds after it leave time
    // for the flight before TurnOff ends the popup.
    FadeTo(fader, 0, 0.2f).Ease(Ease::InQuart);
    callback();
    co_await Seconds(2);
    // LaunchGemReward brought up the whole top bar. Outside the main lobby it is cut back to
    // energy before the popup goes.
    if (StateManager::ScreenState != ScreenState::MainLobby) UI_HUD::Instance->ShowEnergyOnly(true);
    co_await TurnOff();
}
