// The ways between the arena's main page, the choice of a team and a floor's details, and out of the screen.

#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "arena/UI_ArenaBoostWidget.h"
#include "arena/UI_ArenaPopup.h"
#include "battle/fight/LevelManager.h"
#include "data/Core.h"
#include "data/Sounds.h"
#include "data/tables/ArenaDB.h"
#include "heroes/team/UI_TeamPopup.h"

using Enums::SoundClips;

namespace {

/// How far the island rises behind a floor's details.
constexpr float kIslandRise = 44;

// Heights count from the middle of the screen, so a height of 1200 puts the top edge at 600 and
// the bottom at -600.
int TopEdge() {
    return Screen::Height() / 2;
}

} // namespace

void UI_ArenaPopup::ToggleScreens(bool mainLobby) {
    timerNode->SetActive(mainLobby);
    titleBanner->SetActive(mainLobby);
    // Shorter screens go without the floor line: it is hidden at a height of 1109 and shown from
    // 1110.
    DungeonFloorLabels->SetActive(mainLobby && Screen::Height() > 1109);
    ProgressFader->SetAlpha(mainLobby ? 1 : 0);
    FadeTo(ArenaIsland, mainLobby ? 1 : 0.85f, 0.3f);
}

void UI_ArenaPopup::SlideButtonsIn() {
    // Ends a slide still under way, so that the way in and the way out do not pull the buttons to
    // different heights.
    Tweens::Kill(ButtonNode);
    MoveY(ButtonNode, -TopEdge(), 0.35f).Ease(Ease::OutExpo);
}

void UI_ArenaPopup::SlideButtonsOut() {
    Tweens::Kill(ButtonNode);
    MoveY(ButtonNode, -Screen::Height() - 200, 0.2f).Ease(Ease::InQuart);
}

void UI_ArenaPopup::SlideBonusOut() {
    FadeTo(BonusFader, 0, 0.3f);
    MoveY(BonusFader, TopEdge() + 200, 0.3f).Ease(Ease::InQuart);
}

Sequence UI_ArenaPopup::AnimateEntrance(bool animateIsland) {
    // Held through all the waits below and released only at the end, when the buttons are in
    // place.
    clicked = true;
    ToggleScreens(true);
    PlaySfx(SoundClips::Slide);
    // The ladder and the buttons are put below the screen first, so that they can slide up later
    // in the sequence.
    for (const Ref<Node>& part : {ProgressNode, ButtonNode}) {
        Tweens::Kill(part);
        part->position.y = -Screen::Height();
    }
    Fade(TopNode, 0, 1, 0.5f);
    titleBanner->position.y = titlePosY + 900;
    MoveY(titleBanner, titlePosY, 1.1f).Ease(Ease::OutExpo);
    DungeonFloorLabels->position.y = subtitlePosY + 800;
    MoveY(DungeonFloorLabels, subtitlePosY, 0.9f).Ease(Ease::OutExpo);
    SlideBonusOut();
    // The top bar drops in only on a first opening or on the way back from the shop; from the
    // details or the team choice it stays put. This reads the state being left, so it must come
    // before SetState below.
    if (State == ArenaState::Shop || (State == ArenaState::Lobby && formerState == ArenaState::Disabled)) {
        TopNode->position.y = TopEdge() / 2 + 80;
        MoveY(TopNode, TopEdge() / 2, 1).Ease(Ease::OutElastic);
    }
    if (animateIsland) {
        // ToggleScreens has just started a fade on the island. Left running, it would compete with
        // the alpha of 0 set here and the later fade to 1.
        Tweens::Kill(ArenaIsland, Channel::Color);
        ArenaIsland->SetAlpha(0);
    }
    co_await Seconds(0.1f);

    MoveY(ArenaIsland, arenaPosY, 0.4f).Ease(Ease::OutBack);
    if (animateIsland) {
        PunchScale(ArenaIsland, 0.1f, 0.5f, 4);
        FadeTo(ArenaIsland, 1, 0.5f);
    }
    PunchScale(TimerLabels, 0.2f, 0.4f);
    co_await Seconds(0.2f);

    MoveY(ProgressNode, -TopEdge() / 2, 0.25f).Ease(Ease::OutQuart);
    co_await Seconds(0.1f);

    // Must precede UpdateButtons, which would otherwise show the buttons of the page being left.
    SetState(ArenaState::Lobby);
    UpdateButtons();
    SlideButtonsIn();
    if (!ArenaDB::GetCurrentArenaLevel()->IsBoss()) Particles->Play();
    co_await Seconds(0.3f);
    clicked = false;
}

/// Leaves the guard set: the team screen has the buttons until it confirms or cancels.
Sequence UI_ArenaPopup::ShowTeamSelection(bool animateBonus) {
    if (!UI_TeamPopup::Instance || !UI_TeamPopup::Instance->Ready()) {
        // With no cards to choose from, the arena stays as it was.
        PlaySfx(SoundClips::Error);
        // EnterPressed has already set the guard; without this the arena's buttons would stay
        // blocked.
        clicked = false;
        co_return;
    }
    clicked = true;
    FadeTo(Fader, 0, 0.2f);
    SlideButtonsOut();
    FadeTo(BonusFader, 1, 0.2f);
    PlaySfx(SoundClips::Slide);
    // The long reveal is for the way in from the lobby. From a floor's details the bonuses only
    // slide to their place.
    if (animateBonus) {
        const Ref<UI_ArenaBoostWidget> boost = BonusFader->Require<UI_ArenaBoostWidget>();
        MoveY(BonusFader, TopEdge() - 150, 0.5f).Ease(Ease::OutQuart);
        boost->HideBonuses();
        co_await Seconds(0.2f);
        boost->AnimateColor();
        co_await Seconds(0.3f);
        boost->AnimateClass();
    }
    co_await Seconds(0.2f);

    MoveY(BonusFader, TopEdge(), animateBonus ? 0.5f : 0.2f).Ease(Ease::InOutQuart);
    PlaySfx(SoundClips::Slide);
    // Set only now, so formerState holds the page the choice was opened from, which decides where
    // a cancel leads.
    SetState(ArenaState::Team);
    UI_TeamPopup::Instance->OnTeam(true);
}

void UI_ArenaPopup::ReturnToMainScreen() {
    if (State != ArenaState::Team) return Core::LogWarning("ReturnToMainScreen???");
    // A choice opened from the lobby goes back to the ladder; one opened from a floor's details
    // goes back to those.
    if (formerState == ArenaState::Lobby) {
        FadeTo(Fader, 1, 0.1f);
        LevelDetailsFader->SetAlpha(0);
        Run(AnimateEntrance(true));
    } else {
        Run(ShowFloorDetails(true));
        SlideBonusOut();
        FadeTo(Fader, 1, 0.2f);
    }
}

Sequence UI_ArenaPopup::ShowFloorDetails(bool fromLevelInfo) {
    clicked = true;
    SetState(ArenaState::LevelInfo);
    PlayVariedSfx(SoundClips::SlideSoft);
    SlideButtonsOut();
    // fromLevelInfo is true when a team choice that began on the details is cancelled; the panel
    // then also skips its punch.
    if (fromLevelInfo) UI_TeamPopup::Instance->HideTopHeroesBox();
    co_await Seconds(0.2f);

    if (!fromLevelInfo) PunchScale(LevelDetailsFader, 0.05f, 0.3f, 4);
    UI_TeamPopup::Instance->OnTeam(true);
    SettleOnFloorDetails();
    co_await Seconds(0.2f);
    clicked = false;
}

Sequence UI_ArenaPopup::TeamConfirmed() {
    clicked = true;
    // Both ways to the details set LevelInfo before SettleOnFloorDetails, whose UpdateButtons
    // depends on it.
    SetState(ArenaState::LevelInfo);
    MoveY(BonusFader, TopEdge() + 250, 0.2f);
    PunchScale(LevelDetailsFader, 0.05f, 0.3f, 4);
    FadeTo(Fader, 1, 0.2f);
    SettleOnFloorDetails();
    co_await Seconds(0.3f);
    clicked = false;
}

void UI_ArenaPopup::SettleOnFloorDetails() {
    UpdateButtons();
    FadeTo(LevelDetailsFader, 1, 0.2f);
    ToggleScreens(false);
    MoveY(ArenaIsland, arenaPosY + kIslandRise, 0.5f).Ease(Ease::OutQuart);
    SlideButtonsIn();
}

/// The battle takes the keys when it sets itself up.
Sequence UI_ArenaPopup::LoadBattle() {
    const LevelPtr floor = CurrentFloorData();
    // The battle is in another scene, so its floor, stage and boss flag are left in statics before
    // the load.
    LevelManager::IsBossLevel = floor->IsBoss();
    LevelManager::CurrentStage = Enums::StageType::Arena;
    LevelManager::CurrentLevelIndex = floor->ArenaIndex;
    StateManager::SetArenaBattleStatus(true);

    PlayVariedSfx(SoundClips::StarUpdate, 1, 1);
    const Ref<Node> mainBlackout = UI_MainScreen::Instance ? UI_MainScreen::Instance->MainBlackout : nullptr;
    FadeTo(ActualBlackout, 1, 0.19f).Ease(Ease::InQuart);
    // With a main screen present, the load waits for its blackout to finish; otherwise a wait of
    // the same 0.2 seconds covers the arena's own.
    if (mainBlackout) {
        co_await FadeTo(mainBlackout, 1, 0.2f).Ease(Ease::InQuart);
        mainBlackout->SetAlpha(1);
    } else {
        co_await Seconds(0.2f);
    }
    // Brings the remaining tweens to their end before the scene is replaced.
    Tweens::CompleteAll();
    Scenes::Load(SceneIndex::kArenaBattle);
}

void UI_ArenaPopup::Quit() {
    clicked = true;
    // Cleared at once rather than on destruction, so that during the fade ForceQuitScreen does
    // nothing and a new screen can claim the place.
    Instance = nullptr;
    // Entering the lobby destroys the screen at the end of the frame; should it still be there, it goes once its fade
    // is over.
    FadeTo(Fader, 0, 0.2f).OnComplete(this, [this] { Destroy(); });
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    PlayVariedSfx(SoundClips::SlideSoftReverse);
}
