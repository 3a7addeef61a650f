/*
 * Settles the end of an arena battle first and then plays it out as one scripted sequence. Grant
 * does the bookkeeping in static fields, so it can run before a popup exists; Setup uses up the
 * granted flag, or calls Grant itself, and builds the screen from those fields. AnimateEntrance
 * then awaits its stages in turn: blackout, victory or defeat, chest or gift, the battle's own
 * earnings, and last the button, which stays locked until then.
 */
#include "arena/UI_ArenaResultsPopup.h"

#include "app/StateManager.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "arena/ArenaPrizes.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "engine/services/Localization.h"
#include "engine/ui/ParticleEmitter.h"
#include "fx/results/RewardChest.h"
#include "fx/results/RewardRow.h"
#include "fx/results/UI_RewardItem.h"
#include "profile/UserProfile.h"

using Enums::ItemType;
using Enums::SoundClips;

REGISTER_COMPONENT(UI_ArenaResultsPopup);

void UI_ArenaResultsPopup::GrantRewards() {
    Grant();
    granted = true;
}

void UI_ArenaResultsPopup::Grant() {
    // A popup opened from the main lobby counts as a win, whatever ArenaSuccess says.
    success = LevelManager::ArenaSuccess || StateManager::ScreenState == Enums::ScreenState::MainLobby;
    // Progress counts beaten floors, so a progress of 3 means that floor 4 was played. It has to
    // be read before AdvanceArenaLevel below.
    floor = UserProfile::ArenaLevelProgress() + 1;
    prizes.clear();
    isChest = isBoss = false;
    if (success) {
        const LevelPtr levelData = ArenaDB::CurrentFloorData;
        isChest = levelData->ArenaDrop == ItemType::ArenaChest;
        isBoss = levelData->IsBoss();
        floorXP = Tuning::GetArenaXPReward();
        prizes = ArenaPrizes::Draw(*levelData);
        UserProfile::ClaimPrizes(prizes);
        UserProfile::AdvanceArenaLevel(true);
    }
    // A gift box brings the floor's experience with the coins; a chest, only the coins.
    earned = BottomPrizes(success && !isChest);
    // Cleared only after BottomPrizes has copied the amounts into earned; the other way round the
    // pickups would be lost. With the counters at 0, a second Grant cannot pay the same coins
    // again.
    BattleStatsProfile::SetArenaCoins(0);
    BattleStatsProfile::SetGold(0);
    // Zero amounts are left out of the claim only. The array keeps its three entries, because
    // ShowBottomPrizes matches them to the labels by index.
    Prizes taken;
    for (const PrizeData& prize : earned)
        if (prize.Amount > 0) taken.push_back(prize);
    if (!taken.empty()) UserProfile::ClaimPrizes(taken);
}

std::array<PrizeData, 3> UI_ArenaResultsPopup::BottomPrizes(bool includeXP) {
    return {PrizeData{ItemType::ArenaCoins, BattleStatsProfile::ArenaCoins()},
            PrizeData{ItemType::Gold, BattleStatsProfile::Gold()}, PrizeData{ItemType::XP, includeXP ? floorXP : 0}};
}

void UI_ArenaResultsPopup::Setup() {
    SkipAnims = false;
    // Reads the flag and resets it in one step, so the next popup grants for itself unless
    // GrantRewards runs again.
    if (!std::exchange(granted, false)) Grant();
    SubtitleLabels->SetText(LanguageManager::Fill(Localization::ToUpper(LanguageManager::Get("arena_floor")), {floor}));
    if (success) CreatePrizes();

    // The button rests at the lower screen edge plus the margin and starts 260 below that. With a
    // height of 1280 and a margin of 0 it rests at -640 and starts at -900.
    buttonPos = -(ScreenX::Height() / 2) + iPhoneXAutoOffset::Margin();
    buttonNode->position.y = buttonPos - 260;
    RegisterButton(MainButton, &UI_ArenaResultsPopup::ButtonClicked);
    VictoryNode->SetActive(success);
    DefeatNode->SetActive(!success);
    if (success) confetti->Play();
    Run(AnimateEntrance(success));
}

void UI_ArenaResultsPopup::CreatePrizes() {
    if (isBoss)
        chest->Dress("skull_chest_final", "arena_chest_01");
    else
        chest->Dress("skull_chest", "arena_chest_00");
    cards->Fill(prizes);
}

Sequence UI_ArenaResultsPopup::AnimateEntrance(bool success) {
    co_await NextFrame();
    FadeTo(Blackout, 1, 0.2f);
    co_await Seconds(0.2f);
    FadeTo(ResultsContent, 1, 0.1f);
    // The blackout has had its 0.2 seconds to become opaque, so the battle's scenery vanishes
    // behind it unseen.
    TurnOffBattleScene();

    if (success) {
        co_await AnnounceVictory();
        co_await (isChest ? RevealChest() : RevealGift());
        co_await SettlePrizes();
    } else {
        co_await AnnounceDefeat();
    }
    // ShowBottomPrizes leaves its running flashes in this handle, so the button does not rise
    // while icons are still popping up.
    co_await bottomPrizes;
    buttonNode->SetActive(true);
    MoveY(buttonNode, buttonPos, 0.4f).Ease(Ease::OutQuint);
    clicked = false;
}

void UI_ArenaResultsPopup::TurnOffBattleScene() {
    if (CinematicManager::Instance) CinematicManager::Instance->HideAll();
    if (BattleStatsProfile::Instance) BattleStatsProfile::Instance->SetActive(false);
}

Sequence UI_ArenaResultsPopup::AnnounceVictory() {
    // Lifts the banner by 400 and keeps its old height as the target of the fall: a banner laid
    // out at 250 jumps to 650 and bounces back to 250. The layout thus stays the one source of the
    // resting place.
    const float bannerHeight = std::exchange(victoryBanner->position.y, victoryBanner->position.y + 400);
    Fade(victoryBanner, 0, 1, 0.3f);
    MoveY(victoryBanner, bannerHeight, 1).Ease(Ease::OutBounce);
    PunchScale(victoryBanner, 0.2f, 1, 5);
    TrumpetsFader->SetScale(0.35f);
    FadeTo(TrumpetsFader, 1, 0.3f);
    ScaleTo(TrumpetsFader, 1, 1.5f).Ease(Ease::OutElastic);
    FadeTo(rewardBackground, 1, 0.3f);
    co_await Seconds(0.35f);

    Tint(arenaBadge, {1.5f, 1.5f, 1.5f, 1}, Color::White, 0.85f);
    arenaBadge->SetScale(0.55f);
    ScaleTo(arenaBadge, 1, 1).Ease(Ease::OutElastic);
    co_await Seconds(0.2f);

    FadeTo(BackgroundFader, 1, 0.2f);
    PunchScale(BackgroundFader, 0.1f, 0.4f);
    SoundManager::Instance->PlayMusic(SoundClips::ChestMusic, 0.75f);
    FadeTo(SubtitleLabels, 1, 0.5f);
    co_await Seconds(0.25f);
}

Sequence UI_ArenaResultsPopup::AnnounceDefeat() {
    // XP needs no check, since Grant sets it to 0 on a loss. With no coins either, the row and the
    // panel's resizing are skipped.
    if (earned[0].Amount > 0 || earned[1].Amount > 0) {
        MoveY(ResultsContent, 20, 0.6f);
        ShowBottomPrizes();
    }
    FadeTo(BackgroundFader, 1, 0.2f);
    FadeTo(SubtitleLabels, 1, 0.5f);
    co_await Seconds(0.25f);
}

Sequence UI_ArenaResultsPopup::WaitForTap() {
    TipLabel->SetActive(true);
    co_await RewardChest::Tapped();
    TipLabel->SetActive(false);
    confetti->Stop();
}

Sequence UI_ArenaResultsPopup::RevealChest() {
    chest->DropIntoPanel();
    co_await Seconds(0.25f);
    chest->Land();
    co_await Seconds(0.2f);

    co_await WaitForTap();
    co_await OpenChest();
    co_await Seconds(0.3f);
    ShowBottomPrizes();
    co_await Seconds(0.25f);
}

// Ends at the first press after the chest was opened. The frame's wait keeps the opening tap
// itself from counting as the wish to hurry, and Setup clears the flag for the next popup.
Sequence UI_ArenaResultsPopup::CheckForSpeedUpTap() {
    co_await NextFrame();
    co_await Until(PressUtil::GetPressDown);
    SkipAnims = true;
}

Sequence UI_ArenaResultsPopup::OpenChest() {
    // Started without being awaited, so that it listens while the cards come out.
    Run(CheckForSpeedUpTap());
    FadeTo(ResultsContent, 0, 0.45f);
    cards->GetNode().position.y = 140;
    co_await chest->MakeRoom();
    // Spd is handed over as a function, not as a number, so a tap in the middle of the reveal can
    // still change the pace.
    co_await cards->EmptyChest(chest, Spd);
    co_await cards->Settle(RewardRow::Rest::Centred, 480);
    FinishChestReveal();
}

void UI_ArenaResultsPopup::FinishChestReveal() {
    chest->FadeAway();
    cards->FinishShowing();
    FadeTo(ResultsContent, 1, 0.4f);
    MoveY(cards, 50, 0.5f).Ease(Ease::OutExpo);
}

Sequence UI_ArenaResultsPopup::RevealGift() {
    const float restHeight = std::exchange(gift->position.y, gift->position.y + 80);
    FadeTo(GiftFader, 1, 0.3f);
    MoveY(gift, restHeight, 0.5f).Ease(Ease::OutBounce);
    FadeTo(giftShadow, 0.4f, 0.5f);
    co_await Seconds(0.25f);
    giftDust->SetActive(true);
    FadeTo(giftDust, 0, 0.4f).Ease(Ease::InQuart);
    PlaySfx(SoundClips::TileFall);
    co_await Seconds(0.45f);

    co_await WaitForTap();
    giftParticles->Emit(80);
    PlaySfx(SoundClips::MagicChest, true);
    PlaySfx(SoundClips::SlideSlow);
    Tint(gift, ColorList::Bleach, ColorList::Transparent, 0.35f);
    PunchScale(gift, 0.6f, 0.35f);
    FadeTo(GiftFader, 0, 0.5f);
    giftGlow->SetActive(true);
    co_await Seconds(0.05f);

    // A gift shows just the first card, so Fill must have made at least one by now; front on an
    // empty list is undefined.
    const Ref<UI_RewardItem> card = cards->items.front();
    card->Run(card->AnimateEntrance({}, true));
    co_await Seconds(0.8f);
    PlaySfx(SoundClips::SlideSoft);
    // The card's own sequence is not awaited, so its shared Animating flag tells when it is done.
    co_await While([] { return UI_RewardItem::Animating; });
    ShowBottomPrizes();
    co_await Seconds(0.25f);
}

Sequence UI_ArenaResultsPopup::SettlePrizes() {
    MoveY(ResultsContent, 0, 0.6f);
    MoveY(cards, finalOffset, 0.55f);
    // A gift holds a single card, so the backdrop narrows to fit it; a chest's row keeps the full
    // width.
    if (!isChest) WidthTo(rewardBackground, bgSingleWidth, 0.15f);
    co_await Seconds(0.2f);
    MoveY(giftGlow, 110, 0.2f);
    FadeTo(giftGlow, 0.2f, 0.2f);
    co_await Seconds(0.25f);
}

/// Shows what the battle itself earned, which was granted with the rest.
void UI_ArenaResultsPopup::ShowBottomPrizes() {
    // The order must match that of BottomPrizes, as both are read with the same index.
    const Ref<Label> labels[] = {ArenaCoinsLabels, GoldLabels, XPLabels};
    std::vector<Ref<Node>> icons;
    for (size_t i = 0; i < earned.size(); ++i) {
        const Ref<Label>& label = labels[i];
        label->Parent()->SetActive(earned[i].Amount > 0);
        if (earned[i].Amount <= 0) continue;
        label->SetText("+" + Core::GroupThousands(earned[i].Amount));
        icons.push_back(label->Parent());
    }
    // The panel makes room for the row even when the battle picked nothing up.
    ResizeTo(background, {background->Width(), 260}, 0.2f);
    FadeTo(bottomRow, 1, 0.4f);
    // Without icons there is nothing to lay out or flash, and bottomPrizes stays unset.
    if (icons.empty()) return;

    Core::ArrayArray(icons, 100);
    bottomPrizes = Run(FlashInTurn(icons));
}

// Takes the list by value, because the sequence outlives the local vector of ShowBottomPrizes.
// Three icons flash about 0.4, 0.7 and 1.0 seconds after the start.
Sequence UI_ArenaResultsPopup::FlashInTurn(std::vector<Ref<Node>> icons) {
    for (const Ref<Node>& icon : icons) {
        co_await Seconds(icon == icons.front() ? 0.4f : 0.3f);
        Flash(icon, ColorList::Bleach, 0.5f);
        PunchScale(icon, 0.4f, 0.35f);
        PlaySfx(SoundClips::ChestItem);
    }
}

void UI_ArenaResultsPopup::ButtonClicked() {
    if (clicked) return;
    PlaySfx(SoundClips::GemCollect);
    clicked = true;
    CinematicManager::Instance->FadeBlackout(true);
    // The wait gives the blackout time to cover the screen before the lobby loads.
    After(0.2f, [this] { QuitScene(); });
}

void UI_ArenaResultsPopup::QuitScene() {
    StateManager::Firstsy = true;
    LevelManager::Instance->LoadLobbyScene(this);
    StateManager::SetArenaBattleStatus(false);
}
