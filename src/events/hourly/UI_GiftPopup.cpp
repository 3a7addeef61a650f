/*
 * Presents a gift that has been paid already and sends the player back to the lobby. GrantReward
 * leaves its result in the static `granted`; Start moves it into the popup, fills in the icon and
 * title, and runs the countdown and the parcel animation side by side. Collecting changes the
 * screen state and then closes the popup, and OnDisable reads that state to decide whether the
 * goods fly to their counter.
 */
#include "events/hourly/UI_GiftPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "engine/ui/ParticleEmitter.h"
#include "fx/FXManager.h"
#include "town/StoreManager.h"

using Enums::ItemType;
using Enums::ScreenState;
using Enums::SoundClips;

REGISTER_COMPONENT(UI_GiftPopup);

void UI_GiftPopup::Start() {
    RegisterButton(collectButton, &UI_GiftPopup::ContinueClicked);
    if (StoreManager::IsRaining) StoreManager::Instance->ToggleRain(false);
    fader->SetAlpha(0);

    // A popup opened without a prior grant draws its own gift. If that is refused, the reward
    // stays at its defaults, with amount 0, and the icon and title are left alone.
    if (!granted) GrantReward();
    // Emptying the static slot keeps the next popup from showing this reward again in place of its
    // own.
    reward = std::exchange(granted, std::nullopt).value_or(HourlyGift::Reward{});
    if (reward.type == ItemType::Key) UI_MainScreen::Instance->CheckForChestKeys();
    ShowReward();
    // Runs after ShowReward because it replaces the title colours that were set there for gems and
    // gold.
    if (StateManager::DarkMode) StyleForDarkMode();

    Run(Countdown());
    Run(AnimateGift());
}

// Each call rolls anew, so a player who was refused may draw another kind on the next try. The
// check comes before the grant, as Grant itself does not refuse.
bool UI_GiftPopup::GrantReward() {
    const Enums::ItemType kind = HourlyGift::Draw(Random::Value(), HourlyGift::CalculateGoldOdds());
    if (!HourlyGift::Fits(kind)) return false;
    granted = HourlyGift::Grant(kind);
    return true;
}

void UI_GiftPopup::ShowReward() {
    if (reward.amount == 0) return;
    itemIcon->ShowAtNativeSize(reward.sprite);
    titleLabels->SetText(reward.title);
    if (reward.type == ItemType::Gems) titleLabels->color = ColorList::GemFontColor;
    if (reward.type == ItemType::Gold) {
        titleLabels->color = ColorList::GoldFontColor;
        titleLabels->shadowColor = ColorList::GetIdleColor(Enums::TileType::Yellow);
    }
}

void UI_GiftPopup::StyleForDarkMode() {
    giftIcon->SetSprite("gift_icon_dark");
    fairyNode->SetActive(false);
    blackout->color = {0.05f, 0.05f, 0.1f, 1};
    titleLabels->gradient = false;
    titleLabels->color = ColorList::DarkGoldFontColor;
    titleLabels->shadowColor = Color::Grey;
    // Appends to the name the sprite has now, so this may run only once per popup; a second pass
    // would ask for a name ending in "DarkDark".
    for (const Ref<Sprite>& bg : bgs) bg->SetSprite(bg->SpriteName() + "Dark");
}

Sequence UI_GiftPopup::AnimateGift() {
    // The layout position is remembered before the node is moved to the origin, so that the reward
    // can later travel from the parcel to its proper place.
    const Vec2 rewardPlace = tokenNode->position;
    tokenNode->SetWorldPosition({});
    tokenNode->SetAlpha(0);
    Flash(blackout, 2, 0.55f).Ease(Ease::OutQuart);

    co_await DropParcel();
    // The parcel stays closed, for however long, until the player acts.
    co_await Until(Input::IsHeld);
    BurstParcel();
    co_await Seconds(0.05f);

    FXManager::Instance->ShowAnimatedFX(Enums::AnimatedFXtype::BigPoofSoft, {});
    FXManager::Instance->ShowAnimatedFX(Enums::AnimatedFXtype::Damage, {});
    Tint(tokenNode, ColorList::Bleach, Color::White, 1);
    Tint(itemIcon, ColorList::Bleach, Color::White, 1);
    MoveTo(tokenNode, rewardPlace, 1.3f).Ease(Ease::InOutExpo);
    co_await Seconds(0.8f);

    PlaySfx(SoundClips::SlideSoft);
    FadeTo(fader, 1, 0.2f);
    PunchScale(fader, 0.2f, 0.4f, 2, 0.2f);
    Fade(border, 1, 0, 2);
}

// Finishes when the parcel has landed. The second sound comes 0.28 seconds into the 0.7 second
// fall, and awaiting the tween covers the remaining 0.42.
Sequence UI_GiftPopup::DropParcel() {
    Fade(giftNode, 0, 1, 0.2f);
    giftNode->position = {0, 500};
    const Tween drop = MoveY(giftNode, 0, 0.7f).Ease(Ease::OutBounce);
    // The shadow's alpha is read before the fade begins, so it fades in to the opacity set in the
    // layout and not to full.
    Fade(giftShadow, 0, giftShadow->Alpha(), 0.3f);
    ScaleTo(giftShadow, 2, 0.7f).Ease(Ease::OutBounce);
    PlaySfx(SoundClips::GemCollect);
    co_await Seconds(0.28f);
    PlaySfx(SoundClips::ChestOpen);
    co_await drop;
}

void UI_GiftPopup::BurstParcel() {
    particles->Emit(80);
    PlaySfx(SoundClips::MagicChest, true);
    FadeTo(giftShadow, 0, 0.2f);
    Tint(giftIcon, ColorList::Bleach, ColorList::Transparent, 0.35f);
    PunchScale(giftIcon, 0.5f, 0.3f, 4, 0.4f);
    FadeTo(giftNode, 0, 0.5f).Ease(Ease::InExpo);
    PlaySfx(SoundClips::SlideSlow);
    giftGlow->SetActive(true);
}

Sequence UI_GiftPopup::Countdown() {
    const int hours = StateManager::DarkMode ? Tuning::GiftRewardDuration_Dark : Tuning::GiftRewardDuration;
    const std::string caption = LanguageManager::Get("gift_pop_next");
    // Counts down from the full duration instead of asking the profile, as the gift has just been
    // claimed. Two hours start at 7200, and zero is shown as well.
    for (int seconds = hours * 3600; seconds >= 0; --seconds) {
        timerLabels->SetText(LanguageManager::Fill(caption, {Core::TimerFromSeconds(seconds)}));
        co_await Seconds(1);
    }
}

void UI_GiftPopup::ContinueClicked() {
    // A second click finds the state already changed and does nothing, so the popup is closed
    // once.
    if (StateManager::ScreenState != ScreenState::Gift) return;
    // Must precede QuitPopup: OnDisable skips the flying goods while the state is still Gift.
    StateManager::GoTo(ScreenState::MainLobby);
    PlaySfx(SoundClips::GemCollect);
    UI_MainScreen::Instance->UpdateAllNotifications();
    QuitPopup();
}

void UI_GiftPopup::OnDisable() {
    // Still in its state, the popup is going down with the whole scene.
    if (StateManager::ScreenState == ScreenState::Gift || !UI_HUD::Instance || !FXManager::Instance) return;

    // Gems, energy and gold have a counter to fly to here; the other kinds close without the
    // effect. Gold carries one type for both modes, so the mode picks the counter and the dark
    // kind below.
    const auto flyTo = [this](Vec2 counter, ItemType type) {
        FXManager::Instance->ShowFlyingItemFX(itemIcon->WorldPosition(), counter, reward.amount, type);
    };
    const UI_HUD& hud = *UI_HUD::Instance;
    if (reward.type == ItemType::Gems) flyTo(hud.GetGemsPos(), ItemType::Gems);
    if (reward.type == ItemType::Energy) flyTo(hud.GetEnergyPos(), ItemType::Energy);
    if (reward.type == ItemType::Gold && StateManager::DarkMode) flyTo(hud.GetDarkGoldPos(), ItemType::DarkGold);
    if (reward.type == ItemType::Gold && !StateManager::DarkMode) flyTo(hud.GetGoldPos(), ItemType::Gold);
}
