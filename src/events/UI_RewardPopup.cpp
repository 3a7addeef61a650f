/*
 * Grants a gift claim and shows it as cards let out of a chest. `ClaimedItems` reads the claim
 * from `GeneralManager` and looks its items up in the gift tables; `ClaimFits` and `DealGiftType`
 * both use it, so what is checked is what is granted. `Wake` settles the prizes while the popup
 * loads, `Start` builds the cards and starts the entrance, and the button works once the cards
 * have come out. Tapping it closes the popup, and `LeadOn` takes the player on.
 */
#include "events/UI_RewardPopup.h"

#include "app/GeneralManager.h"
#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "events/Gorvenne_StoreGridWidget.h"
#include "events/firstpay/Gorvenne_FirstPayDB.h"
#include "events/online/Gorvenne_OnLineDB.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/reward/UI_RewardStoreItem.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"
#include "fx/results/RewardChest.h"
#include "fx/results/RewardRow.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"

using Enums::GorvenneDBGiftType;
using Enums::SoundClips;

REGISTER_COMPONENT(UI_RewardPopup);

namespace {

constexpr float kChestSpeed = 0.7f;
constexpr size_t kCardsInWindow = 3;
constexpr int kRowWindowWidth = 540;

const GiftTable& TableOf(GorvenneDBGiftType type) {
    switch (type) {
    case GorvenneDBGiftType::FirstPay: return Gorvenne_FirstPayDB::Table();
    case GorvenneDBGiftType::TotalPay: return Gorvenne_TotalPayDB::Table();
    case GorvenneDBGiftType::OnLine: return Gorvenne_OnLineDB::Table();
    case GorvenneDBGiftType::NewUser: return Gorvenne_NewUserRewardDB::Table();
    case GorvenneDBGiftType::PassPay: return Gorvenne_PassPayDB::Table();
    // Leaves the switch for the return below, which also covers a value that is no enumerator.
    case GorvenneDBGiftType::DailyTimePay: break;
    }
    return Gorvenne_DailyTimePayDB::Table();
}

// An id that the current stage lacks adds nothing. `track` picks the free or the paid list, so one
// walk serves both.
void AddPassLevels(GiftItems& items, const std::vector<int>& levelIds, GiftItems GiftLevel::*track) {
    const GiftEntry& stage = TableOf(GorvenneDBGiftType::PassPay).Entry(GeneralManager::NowwPassPayStageIndex);
    for (const int id : levelIds)
        for (const GiftLevel& level : stage.levels)
            if (level.id == id) items.insert(items.end(), (level.*track).begin(), (level.*track).end());
}

/// Every item of the claim that `GeneralManager` describes, in the order granted.
GiftItems ClaimedItems() {
    GiftItems items;
    if (GeneralManager::NowStoreGiftType == GorvenneDBGiftType::PassPay) {
        AddPassLevels(items, GeneralManager::NowStorePassPayFreeGiftIndex, &GiftLevel::free);
        AddPassLevels(items, GeneralManager::NowStorePassPayPayGiftIndex, &GiftLevel::pay);
    } else {
        for (const int id : GeneralManager::NowStoreGiftIndex) {
            const GiftItems& reward = TableOf(GeneralManager::NowStoreGiftType).Entry(id).reward;
            items.insert(items.end(), reward.begin(), reward.end());
        }
    }
    return items;
}

} // namespace

GiftPrizes UI_RewardPopup::DealGiftType() {
    GiftPrizes granted;
    for (const GiftItem& item : ClaimedItems()) granted.Grant(item);
    return granted;
}

bool UI_RewardPopup::ClaimFits() {
    return UserProfile::CanTake(GiftPrizes::Foreseen(ClaimedItems()));
}

void UI_RewardPopup::Show(GiftPrizes granted) {
    // Must be set before the load, because `Wake` reads it while the popup is being created.
    // Clearing it afterwards makes a later popup grant its own claim instead of showing these
    // prizes again.
    alreadyGranted = std::move(granted);
    bool shown = false;
    Guarded("reward popup", [&] { shown = static_cast<bool>(LoadPopup<Enums::Popups::RewardPopup>()); });
    alreadyGranted.reset();
    // `shown` starts false, so a load that yields no popup counts as not shown and the player is
    // still led on.
    if (!shown) LeadOn();
}

void UI_RewardPopup::Wake() {
    Instance = this;
    giftType = GeneralManager::NowStoreGiftType;
    prizes = alreadyGranted ? *alreadyGranted : DealGiftType();
}

void UI_RewardPopup::Setup() {
    // Static, so a tap on an earlier popup would otherwise still hurry this one.
    SkipAnims = false;
    // With a height of 1000 and a margin of 30 the button rests at -470 and waits at -730, 260
    // lower.
    buttonPos = -(ScreenX::Height() / 2) + iPhoneXAutoOffset::Margin();
    buttonNode->position.y = buttonPos - 260;
    ChestFireNode->SetActive(StateManager::DarkMode);
    if (StateManager::DarkMode) Blackout->color = {0.15f, 0.15f, 0.2f, 0};
    title->SetText(LanguageManager::Get(ToString(giftType) + "Gift"));
    RegisterButton(MainButton, &UI_RewardPopup::ButtonClicked);
    chest->Dress("storeGift", "storeGift");
    CreateCards();
    Run(AnimateEntrance());
    InitPopup(Pivot::Center, false);
}

void UI_RewardPopup::CreateCards() {
    const std::vector<GiftPrize>& piles = prizes.Piles();
    ItemsMover->MakeCards(static_cast<int>(piles.size()));
    for (size_t i = 0; i < piles.size(); ++i)
        ItemsMover->items[i]->GetNode().Require<UI_RewardStoreItem>()->Init(piles[i]);
}

Sequence UI_RewardPopup::AnimateEntrance() {
    co_await NextFrame();
    FadeTo(Blackout, 1, 0.3f);
    // From here to the emptying, the waits of 0.2, 0.25, 0.4 and 0.15 seconds add up to one
    // second.
    co_await Seconds(0.2f);
    chest->DropOntoFloor();
    co_await Seconds(0.25f);
    chest->Land();
    co_await Seconds(0.4f);

    // Not awaited, so it listens while the cards come out. Starting it after the landing keeps
    // earlier taps from hurrying them.
    Run(CheckForSpeedUpTap());
    FadeTo(RevealFX, 1, 0.6f);
    co_await Seconds(0.15f);
    co_await ItemsMover->EmptyChest(chest, [] { return kChestSpeed; });

    // `clicked` starts as true, which makes the button deaf until this point.
    clicked = false;
    const bool fillsWindow = ItemsMover->items.size() >= kCardsInWindow;
    co_await ItemsMover->Settle(fillsWindow ? RewardRow::Rest::ShowingTheBest : RewardRow::Rest::Centred,
                                kRowWindowWidth);
    FinishChestReveal();
}

Sequence UI_RewardPopup::CheckForSpeedUpTap() {
    co_await Until(PressUtil::GetPressDown);
    SkipAnims = true;
}

void UI_RewardPopup::FinishChestReveal() {
    chest->FadeAway();
    FadeTo(RevealFX, 0, 0.3f);
    ItemsMover->FinishShowing();
    MoveY(ItemsMover, 90, 0.5f).Ease(Ease::OutExpo);
    buttonNode->SetActive(true);
    MoveY(buttonNode, buttonPos, 0.4f).Ease(Ease::OutQuint);
    UI_HUD::Instance->ShowAllTops();
    FadeTo(RewardGlow, 1, 0.4f);
}

void UI_RewardPopup::ButtonClicked() {
    // The first tap sets the flag, so a second one during closing does not lead on twice.
    if (std::exchange(clicked, true)) return;
    PlaySfx(SoundClips::GemCollect);
    QuitPopup(true);
    LeadOn();
}

void UI_RewardPopup::LeadOn() {
    UI_HUD::Instance->ShowAllTops();
    // Reading the flag clears it, so one claim brings the lobby back once. The screen is compared
    // first to avoid entering the lobby again from itself.
    if (std::exchange(GeneralManager::IsAviliableShowLobby, false)) {
        UI_HUD::Instance->SwitchRightAnchor(true);
        if (StateManager::ScreenState != Enums::ScreenState::MainLobby)
            StateManager::GoTo(Enums::ScreenState::MainLobby);
    }
    if (UI_ZonePopup::Instance) UI_ZonePopup::Instance->FinishQuickLootOtherStore();
    Gorvenne_StoreGridWidget::UpdateCheckButton();
    if (UI_MainScreen::Instance) UI_MainScreen::Instance->UpdateAllNotifications();
}
