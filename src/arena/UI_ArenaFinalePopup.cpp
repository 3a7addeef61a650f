/*
 * Settles the run before anything is animated, so closing the popup early cannot lose the coins.
 * Start calls Setup, which commits the result and builds the ladder, and then runs the entrance,
 * which unlocks the buttons near its end. Collecting merely plays out a payment already made, and
 * each way out ends in QuitScreen, which destroys the popup. The `clicked` flag is shared by all
 * three buttons and the sequences: a click takes it, and only the entrance and the collection give
 * it back.
 */
#include "arena/UI_ArenaFinalePopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/splash/GorvenneIntro.h"
#include "arena/UI_ArenaPopup.h"
#include "arena/UI_ArenaWidget.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "data/tables/ArenaDB.h"
#include "engine/ui/ScrollView.h"
#include "fx/FXManager.h"
#include "fx/results/ResultsCounter.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/shop/UI_ArenaSalePopup.h"

using Enums::SoundClips;

REGISTER_COMPONENT(UI_ArenaFinalePopup);

namespace {

constexpr int kTopBarTravel = 100;

/// Jumps that far from its place and comes back.
Tween ArriveFrom(const Ref<Node>& node, float offset, float seconds) {
    // The exchange moves the node and returns its old height, which becomes the target: a node at
    // 200 with offset 30 jumps to 230 and glides back to 200.
    return MoveY(node, std::exchange(node->position.y, node->position.y + offset), seconds);
}

void PopIn(const Ref<Node>& button) {
    FadeTo(button, 1, 0.2f);
    PunchScale(button, 0.1f, 0.2f);
}

} // namespace

void UI_ArenaFinalePopup::Start() {
    Setup();
    Run(AnimateEntrance());
}

void UI_ArenaFinalePopup::Setup() {
    PopupHelper::RegisterButton(shopButton, this, &UI_ArenaFinalePopup::ShopClicked);
    PopupHelper::RegisterButton(doneButton, this, &UI_ArenaFinalePopup::DoneClicked);
    PopupHelper::RegisterButton(collectButton, this, &UI_ArenaFinalePopup::CollectClicked);
    CreatePrizes();

    // The bar waits above its place until AnimateEntrance brings it down; QuitScreen sends it back
    // up.
    TopAnchor->position.y = topPos + kTopBarTravel;
    StoreManager::RainAllowed = false;
    StateManager::Firstsy = false;
    // CreatePrizes must have run by now. The purse already holds the prize, so it is subtracted
    // until collected: 1250 coins with a prize of 250 show as 1000.
    ArenaCoinsLabels->SetText(Core::GroupThousands(UserProfile::ArenaCoins() - prizeAmount));
    Run(StartArenaClock());
}

void UI_ArenaFinalePopup::CreatePrizes() {
    const int floors = static_cast<int>(ArenaDB::GetCurrentArena().size());
    // Progress is read before the save below ends the run; the ladder and the stage label still
    // need the old values.
    const int reached = UserProfile::ArenaLevelProgress();
    const int arena = UserProfile::ArenaProgress();
    if (floors == 0) Log::Error("CreatePrizes problemo!!!");

    // The coins and the end of the run go into one commit, so that they are paid exactly once. Coins that the purse
    // cannot take leave the run as it is, to be paid at a later finale.
    prizeAmount = Tuning::GetArenaCoinPrize(reached - 1, arena);
    owed = !UserProfile::CanTake({{Enums::ItemType::ArenaCoins, prizeAmount}});
    // A refused prize counts as 0, which makes the counter show the true balance.
    if (owed)
        prizeAmount = 0;
    else
        UserProfile::SaveArenaResults(reached == floors, prizeAmount);

    BuildLadder(floors, reached, arena);
    StageLabels->SetText(UI_ArenaPopup::FloorOf(reached, floors, stageDarkColor));
    if (UI_ArenaWidget::Instance) UI_ArenaWidget::Instance->CheckForArenaStatus();
}

void UI_ArenaFinalePopup::BuildLadder(int floors, int reached, int arena) {
    for (int floor = 1; floor <= floors; ++floor) {
        const Ref<Node> row = prizeRow->Clone();
        const Ref<Label> prize = row->Child<Label>("PrizeLabels");
        prize->SetText(Core::GroupThousands(Tuning::GetArenaCoinPrize(floor - 1, arena)));
        prize->SetAlpha(floor == reached ? 1 : 0.5f);
        row->Child<Label>("PrizePosLabel")->SetText(std::to_string(floor));
        // The reached floor sits at 0, lower floors above it. With floor 3 reached, floor 1 is at
        // 80 and floor 5 at -80.
        row->position.y = (reached - floor) * gapY;
    }
    prizeRow->SetActive(false);
    // For floor 3 this is 80. The entrance starts the ladder that much lower, which puts floor 1
    // where floor 3 will come to rest.
    ladderClimb = (reached - 1) * gapY;
}

Sequence UI_ArenaFinalePopup::StartArenaClock() {
    const std::string caption = LanguageManager::Get("arena_finale_next");
    // Starting from 0 guarantees one pass. The clock stops only when the remaining time turns
    // negative, and the clamp keeps that value off the label.
    for (int left = 0; left >= 0;) {
        left = UserProfile::ArenaCoolDownRemainingSecs();
        ArenaTimerLabel->SetText(LanguageManager::Fill(caption, {Core::TimerFromSeconds(std::max(0, left))}));
        co_await Seconds(1);
    }
    ArenaTimerLabel->SetText(LanguageManager::Fill(caption, {"00:00:00"}));
}

Sequence UI_ArenaFinalePopup::AnimateEntrance() {
    co_await NextFrame();
    // The buttons stay locked during both waits, since `clicked` starts out true.
    co_await While([] { return GorvenneIntro::AnimatingLogo; });
    co_await While([] { return static_cast<bool>(UI_ArenaSalePopup::Instance); });

    RaiseScenery();
    co_await Seconds(0.2f);

    Tint(StageLabels, ColorList::BleachTransparent, Color::White, 0.3f);
    PunchScale(StageLabels, 0.2f, 0.4f);
    FadeTo(PrizesNode, 1, 0.3f);
    ArriveFrom(PrizesNode, -ladderClimb, 1.6f).Ease(Ease::OutQuart);
    co_await Seconds(0.7f);

    PlaySfx(SoundClips::XPCollect, true);
    Fade(prizeGlow, 1, 0.15f, 0.6f);
    PunchScale(prizeGlow, 0.3f, 0.6f);
    if (UserProfile::IsArenaCoolingDown()) FadeTo(timer, 0.7f, 1);
    co_await Seconds(0.3f);

    PopIn(collectButton);
    MoveY(TopAnchor, topPos, 0.2f).Ease(Ease::OutBack);
    co_await Seconds(0.1f);
    // Unlocks the buttons 1.1 seconds into the ladder's 1.6 second climb, so collecting can begin
    // before scrolling is possible.
    clicked = false;

    co_await While([this] { return Tweens::IsTweening(PrizesNode); });
    scrollView->SetEnabled(true);
}

void UI_ArenaFinalePopup::RaiseScenery() {
    initialGlow->SetActive(true);
    PlaySfx(SoundClips::VictoryShimmer);
    FadeTo(fader, 1, 0.2f);
    PunchScale(fader, 0.3f, 0.7f);
    ArriveFrom(ribbon, 30, 1.2f).Ease(Ease::OutElastic);
    ArriveFrom(marketBackground, -30, 1.5f).Ease(Ease::OutElastic);
    ArriveFrom(worker, -50, 0.85f);
    Fade(arenaTextGlow, 1, arenaTextGlow->Alpha(), 0.5f);
}

void UI_ArenaFinalePopup::CollectClicked() {
    if (!TakeClick()) return;
    if (owed) UI_HUD::TellGoodsRefused();
    // The first click plays the collection and the second, when the button reads as done, leaves.
    // An owed prize has nothing to play and leaves at once.
    Run(std::exchange(collected, true) || owed ? QuitScreen(false) : AnimateCollection());
}

void UI_ArenaFinalePopup::ShopClicked() {
    if (TakeClick()) Run(QuitScreen(true));
}

void UI_ArenaFinalePopup::DoneClicked() {
    if (TakeClick()) Run(QuitScreen(false));
}

Sequence UI_ArenaFinalePopup::AnimateCollection() {
    PlaySfx(SoundClips::MagicChest);
    co_await Seconds(0.05f);
    FXManager::Instance->ShowFlyingItemFX(prizeGlow->WorldPosition(), CoinIcon->WorldPosition(), prizeAmount,
                                          Enums::ItemType::ArenaCoins);
    FadeTo(collectButton, 0, 0.4f);
    // The full balance, prize included, replaces the reduced amount set in Setup.
    ArenaCoinsLabels->SetText(Core::GroupThousands(UserProfile::ArenaCoins()));
    co_await Seconds(0.5f);

    // During the cooldown, the shop and done buttons take over from the faded collect button.
    // Otherwise that button returns with a new caption, and `collected` makes its next click quit.
    if (UserProfile::IsArenaCoolingDown()) {
        PopIn(shopButton);
        co_await NextFrame();
        PopIn(doneButton);
        co_await Seconds(0.1f);
    } else {
        MainButtonLabels->SetKey("btn_done");
        co_await FadeTo(collectButton, 1, 0.2f);
    }
    clicked = false;
}

void UI_ArenaFinalePopup::HighlightCollection() {
    PulseCounter(CoinIcon, ArenaCoinsLabels, CoinBg);
}

Sequence UI_ArenaFinalePopup::QuitScreen(bool gotoShop) {
    co_await MoveY(TopAnchor, topPos + kTopBarTravel, 0.2f);
    // Asked again because the cooldown may have run out since the shop button appeared; the popup
    // then just closes.
    if (gotoShop && UserProfile::IsArenaCoolingDown()) {
        PlaySfx(SoundClips::SlideSoftReverse);
        UI_HUD::Instance->TurnOff();
        StateManager::GoTo(Enums::ScreenState::Arena);
        co_await Seconds(0.05f);
    }
    FadeTo(fader, 0, 0.2f);
    ScaleTo(fader, 0.5f, 0.2f).Ease(Ease::InBack);
    FadeTo(blackout, 0, 0.3f);
    if (StoreManager::IsRaining) StoreManager::Instance->CheckForRain(false);
    PlaySfx(SoundClips::SlideSoftReverse);
    // Lasts as long as the blackout's fade, the longest one here, so the popup is not destroyed in
    // the middle of it.
    co_await Seconds(0.3f);
    Destroy();
}
