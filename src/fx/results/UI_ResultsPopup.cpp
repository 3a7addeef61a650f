/*
 * Runs the reward show as a chain of coroutines over results that are drawn and granted
 * beforehand. Draw picks the mode and fills the static prizes; Setup then dresses the stage and
 * starts AnimateEntrance. From there a defeat goes straight to the buttons, while the other cases
 * drop the chest, empty it in OpenChest and branch by mode in FinishChestReveal. The drawn state
 * is static because it can exist before the popup does, so ChooseMode has to reset it for each
 * draw.
 */
#include "fx/results/UI_ResultsPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_DailyPopup.h"
#include "app/lobby/UI_HUD.h"
#include "app/screen/AndroidBackButton.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/Events.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "fx/results/ResultsCounter.h"
#include "fx/results/ResultsPanel.h"
#include "fx/results/RewardChest.h"
#include "fx/results/RewardRow.h"
#include "fx/xp/UI_ResultInsiderXPLevelUpPopup.h"
#include "map/UI_LevelInfo.h"
#include "map/UI_ZonePopup.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"
#include "sdk/services/AnalyticsManager.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

using Enums::ChestTypes;
using Enums::ScreenState;
using Enums::SoundClips;

REGISTER_COMPONENT(UI_ResultsPopup);

namespace {

/// Listens for the whole run: the golden chest is counted before its popup exists.
struct ChestCycleListener : Object {
    ChestCycleListener() {
        ProfileSignals::ChestCycleAtTopLevel.Subscribe(this, [] { UI_ResultsPopup::IgnoreChestUpgrade = true; });
    }
} chestCycleListener;

// The height at which the row of cards stands above the chest while it is being emptied.
int CardRowHeight(ChestTypes type) {
    return type == ChestTypes::ShopSuperGem ? 210 : type == ChestTypes::ShopGem ? 176 : 140;
}

/// The third win of a new player leads into the lesson on tokens.
bool IsTokenLessonDue(int forestLevelsWon) {
    using enum Enums::TutorialFlow;
    const auto flow = UserProfile::TutorialFlow();
    return forestLevelsWon == 3 && !StateManager::DarkMode && (flow == Collect_03 || flow == Tokens_04);
}

} // namespace

bool UI_ResultsPopup::IsBundleChest() {
    return UI_ShopPopup::BundleChestPurchased != ChestTypes::None;
}

bool UI_ResultsPopup::IsDailyChest() {
    return StateManager::ScreenState == ScreenState::Daily || UI_DailyPopup::Instance || IsBundleChest();
}

void UI_ResultsPopup::Start() {
    Setup();
    Events::Instance->UI_On_LevelDetails.Subscribe(this, [this](bool on, LevelNodePtr) {
        // Closing the level details takes the popup with them, unless the results screen is what
        // is showing.
        if (!on && StateManager::ScreenState != ScreenState::Results) DestroyMyself();
    });
}

void UI_ResultsPopup::Update() {
    // The back key does the same as the close button of the energy offer, unless a dialog lies in
    // front.
    if (Input::KeyWentDown(Input::Key::Back) && !AndroidBackButton::DialogInFront()) BackEnergyClicked();
}

void UI_ResultsPopup::OnDisable() {
    if (mode == Mode::Chest) {
        UI_ShopPopup::BundleChestPurchased = ChestTypes::None;
        UI_ShopPopup::IsWaitingForReturn = true;
    }
    // Whoever waits for the reveal would wait for ever, unless a newer popup has taken it over.
    if (!revealFinished && (!Instance || Instance == this)) {
        Opening = false;
        if (UI_ZonePopup::Instance) UI_ZonePopup::Instance->LootClicked = false;
    }
    if (mode == Mode::QuickLoot) FinishCollection();
}

void UI_ResultsPopup::DestroyMyself() {
    // A newer popup may have registered itself already, and its entry must stay.
    if (Instance == this) Instance = nullptr;
    StopAllSequences();
    FadeTo(ChestFader, 0, 0.15f).OnComplete(this, [this] { Destroy(); });
}

void UI_ResultsPopup::GrantRewards() {
    Draw(false);
    granted = true;
}

void UI_ResultsPopup::Draw(bool testMode) {
    // Comes first: HasChest reads the mode chosen here, and the prizes are cleared before new ones
    // are added.
    ChooseMode();
    _stars = testMode ? 2 : LevelManager::Stars;
    if (!HasChest()) AnalyticsManager::ReportLevelDefeat();
    if (HasChest()) {
        CreateChest();
        mode == Mode::Chest ? CreateShopPrizes() : CreateResultsPrizes();
    }
    // Reached after a defeat as well, so gold from a lost battle is claimed too.
    if (BattleStatsProfile::Instance) BattleStatsProfile::ClaimGold();
}

void UI_ResultsPopup::Setup() {
    // Taking the flag also clears it, so one grant serves one popup, and the next popup without a
    // grant draws for itself.
    if (!std::exchange(granted, false)) Draw(TEST_MODE);
    SetupStage();

    if (mode == Mode::Battle) {
        SetupEnergyOffers();
        panel->Setup(_stars);
        panel->CreateCapturedEnemies();
    }
    if (HasChest()) {
        DressChest();
        ItemsMover->Fill(prizes);
    }
    if (mode == Mode::Battle && _stars > 0) ResetLevelButton();

    Run(AnimateEntrance());
    InitPopup(Pivot::Center, false);
}

void UI_ResultsPopup::ChooseMode() {
    QuickLoot = StateManager::ScreenState != ScreenState::Gameplay;
    ShopChest = StateManager::ScreenState == ScreenState::Chests || IsDailyChest();
    // The order matters: a shop chest is opened outside a battle, so QuickLoot is true for it as
    // well.
    mode = ShopChest ? Mode::Chest : QuickLoot ? Mode::QuickLoot : Mode::Battle;
    SkipAnims = false;
    prizes.clear();
    _xpMultiplier = _goldMultiplier = 1;
}

void UI_ResultsPopup::SetupStage() {
    buttonPos = -(ScreenX::Height() / 2) + iPhoneXAutoOffset::Margin();
    // The buttons wait 260 below their resting place. With a screen height of 1280 and no margin
    // they rest at -640 and start at -900.
    buttonNode->position.y = buttonPos - 260;
    TipLabel->position.y = buttonPos + 300;
    if (StateManager::DarkMode) Blackout->color = {0.15f, 0.15f, 0.2f, 0};
    // Enlarges the row for every chest but the daily gift. Bundles need a test of their own
    // because IsDailyChest is true for them too.
    if (mode == Mode::Chest && (IsBundleChest() || !IsDailyChest())) ItemsMover->ItemsFader->SetScale(1.5f);

    RegisterButton(MainButton, &UI_ResultsPopup::ButtonClicked);
    RegisterButton(LevelMainButton, &UI_ResultsPopup::ButtonClicked);
    RegisterButton(LevelNextButton, &UI_ResultsPopup::NextButtonClicked);
    RegisterButton(LevelNextHideButton, &UI_ResultsPopup::NextButtonClicked);
    RegisterButton(ADSEnergyButton, &UI_ResultsPopup::ADEnergyButtonClicked);
    RegisterButton(BigEnergyButton, &UI_ResultsPopup::CostGemsEnergyButtonClicked);
    RegisterButton(CloseEnergyButton, &UI_ResultsPopup::BackEnergyClicked);
}

// A factor on durations, so smaller is faster. A tap takes a battle from 1 to 0.65 and a quick
// loot from 0.7 to 0.35; shop chests stay at 0.7.
float UI_ResultsPopup::spd() const {
    if (SkipAnims && mode != Mode::Chest) return mode == Mode::QuickLoot ? 0.35f : 0.65f;
    return mode == Mode::Battle ? 1 : 0.7f;
}

Sequence UI_ResultsPopup::AnimateEntrance() {
    co_await NextFrame();
    // The shop and the daily gift set the stage for their own chests.
    const bool staged = mode == Mode::Chest && (UI_ShopPopup::Instance || UI_DailyPopup::Instance);
    if (!staged) FadeTo(Blackout, 1, 0.3f);
    co_await Seconds(0.2f);

    if (mode == Mode::Battle) {
        panel->Enter();
        // A defeat has no chest, so the show ends here with the buttons.
        if (_stars == 0) co_return SlideButtonsIn(0.5f);
        co_await CelebrateWin();
    }
    co_await DropChest();

    if (mode == Mode::Chest)
        UserProfile::SetChestsOpenedCounter(UserProfile::ChestsOpenedCounter() + 1);
    else
        Run(WatchForReveal());
    // In a battle the chest waits for a tap, and WatchForReveal opens it. Opening it here as well
    // would empty it twice.
    if (mode != Mode::Battle) Run(OpenChest());
}

Sequence UI_ResultsPopup::CelebrateWin() {
    co_await Seconds(0.35f);
    CinematicManager::Instance->HideAll();
    BattleStatsProfile::Instance->SetActive(false);

    co_await panel->CountStars();
    TipLabel->SetActive(true);
    co_await RewardChest::Tapped();
    panel->MakeWayForChest();
}

Sequence UI_ResultsPopup::DropChest() {
    mode == Mode::Battle ? chest->DropIntoPanel() : chest->DropOntoFloor();
    // Half of the 0.5 s drop, so the dust and sound of the landing come while the chest is still
    // bouncing.
    co_await Seconds(0.25f);

    if (chestType == ChestTypes::Bronze) PlaySfx(SoundClips::EnergyCharge);
    if (chestType == ChestTypes::Silver || chestType == ChestTypes::Gold) PlaySfx(SoundClips::XPCollect);
    chest->Land();
    panel->ShowCapturedEnemies();
    co_await Seconds(mode == Mode::QuickLoot ? 0.15f : 0.4f);
}

Sequence UI_ResultsPopup::WatchForReveal() {
    co_await RewardChest::Tapped();
    PlaySfx(SoundClips::ClickSmall);
    PlaySfx(SoundClips::QuickSlide);
    if (mode != Mode::Battle) co_return;

    // Keeps the buttons from reacting until the cards are out; OpenChest releases it.
    clicked = true;
    TipLabel->SetActive(false);
    co_await OpenChest();
}

Sequence UI_ResultsPopup::CheckForSpeedUpTap() {
    co_await Until(PressUtil::GetPressDown);
    SkipAnims = true;
}

Sequence UI_ResultsPopup::OpenChest() {
    Opening = true;
    // Runs beside the cards rather than before them, so a tap can come at any moment of the show.
    Run(CheckForSpeedUpTap());
    ItemsMover->GetNode().position.y = CardRowHeight(chestType);
    RevealFX->position.y = CardRowHeight(chestType) + 40;
    FadeTo(RevealFX, 1, 0.6f);

    if (mode == Mode::Chest) {
        co_await Seconds(0.15f);
    } else if (mode == Mode::Battle) {
        panel->StepBack();
        co_await chest->MakeRoom();
    }
    // The speed is passed as a function because a tap midway has to hurry the chest for the cards
    // still to come.
    co_await ItemsMover->EmptyChest(chest, [this] { return spd(); });

    clicked = false;
    co_await ItemsMover->Settle(mode == Mode::Chest ? RewardRow::Rest::ShowingTheBest : RewardRow::Rest::Centred,
                                mode == Mode::Battle ? 480 : 540);
    FinishChestReveal();
}

void UI_ResultsPopup::FinishChestReveal() {
    Opening = false;
    // Tells OnDisable that the waiting parties have been released and need nothing more from it.
    revealFinished = true;
    chest->FadeAway();
    ItemsMover->FinishShowing();
    FadeTo(RevealFX, 0, 0.3f);
    // Shop chests leave here, so the steps below are for battles and quick loots only.
    if (mode == Mode::Chest) return FinishShopChest();

    mode == Mode::QuickLoot ? FinishQuickLoot() : FinishBattle();
    if (StateManager::ScreenState == ScreenState::LevelDetails) UI_HUD::Instance->ShowAllTops();
    if (TutorialManager::LastTutorialMoment == Enums::TutorialMoment::Quickloot) {
        Tutorial::WaitTrigger = false;
        TutorialManager::LastTutorialMoment = Enums::TutorialMoment::None;
    }
}

void UI_ResultsPopup::FinishShopChest() {
    UI_ShopPopup::IsWaitingForReturn = false;
    MoveTo(ItemsMover, {0, 90}, 0.5f).Ease(Ease::OutExpo);
    FadeTo(RewardGlow, 1, 0.5f);
    // The shop has a title of its own, and the daily gift a button.
    rewardRibbon->SetActive(!UI_ShopPopup::Instance);
    // True for shop chests and bundles; the daily gift alone gets no buttons from here.
    if (IsBundleChest() || !IsDailyChest()) SlideButtonsIn(0.4f);
}

void UI_ResultsPopup::FinishQuickLoot() {
    FadeTo(Blackout, 0, 0.5f);
    // The faded blackout would otherwise go on catching presses meant for the screen behind it.
    Blackout->collider.enabled = false;
    MoveWorldY(ItemsMover, UI_LevelInfo::QuickLootItemsPos.y, 0.5f).Ease(Ease::OutExpo);
    UI_ZonePopup::Instance->FinishQuickLoot();
}

void UI_ResultsPopup::FinishBattle() {
    panel->Return();
    MoveTo(ItemsMover, {0, 50}, 0.5f).Ease(Ease::OutExpo);
    energyCounter->SetActive(true);
    gemCounter->SetActive(true);

    // When the lesson is due, the buttons and any level-up stay away until ShowContinueButton is
    // called from elsewhere.
    if (!IsTokenLessonDue(ForestLevelsWon())) return ShowContinueButton();
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::Tokens_04);
    TutorialManager::Instance->LoadTutorial();
}

void UI_ResultsPopup::ShowContinueButton() {
    if (UserProfile::IsLevelingUp()) {
        XPLevelUpFader->SetActive(true);
        XPLevelUpFader->SetAlpha(1);
        UI_ResultInsiderXPLevelUpPopup::Instance->Setup();
    }
    SlideButtonsIn(0.4f);
}

void UI_ResultsPopup::SlideButtonsIn(float seconds) {
    buttonNode->SetActive(true);
    MoveY(buttonNode, buttonPos, seconds).Ease(Ease::OutQuint);
}

void UI_ResultsPopup::ButtonClicked() {
    // Ignores a second press, and any press while the level buttons are up and guidance allows
    // only the next level.
    if (clicked || (levelButtons->IsActive() && CurrentGuidance() == Guidance::OnlyNext)) return;
    PlaySfx(SoundClips::GemCollect);
    clicked = true;
    if (mode != Mode::Battle) return QuitPopup(true);

    CinematicManager::Instance->FadeBlackout(true);
    // Gives the blackout 0.2 s to close before the lobby starts loading.
    After(0.2f, [this] { QuitScene(); });
}

void UI_ResultsPopup::QuitScene() {
    StateManager::Firstsy = true;
    LevelManager::Instance->LoadLobbyScene(this);
}
