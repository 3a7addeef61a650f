/*
 * Runs the pause panel and the confirmation that guards quitting. Start raises the pause flag and
 * fills in the star limits, and OnDisable lowers the flag again however the popup goes away. Two
 * flags decide which panel's buttons respond, and LaunchQuitConfirmation flips them together. A
 * confirmed quit reports a campaign failure, darkens the screen and loads the lobby.
 */
#include "battle/hud/UI_PausePopup.h"

#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/LanguageManager.h"
#include "sdk/core/OsvarinSDKManager.h"

REGISTER_COMPONENT(UI_PausePopup);

namespace {

constexpr Color kLostStarColor{0.5f, 0, 0, 0.5f};

void ShowStarLimit(Label& label, Node& lostMark, int turns) {
    // The limit is lost as soon as the turn being played would exceed it: with a limit of 7 and 7
    // moves finished, the next is the eighth.
    const bool lost = BattleStatsProfile::Turns >= turns;
    label.SetText(LanguageManager::Count("level_turns", turns));
    if (lost) label.color = kLostStarColor;
    lostMark.SetActive(lost);
}

} // namespace

void UI_PausePopup::Start() {
    OsvarinSDKManager::Instance()->showSpotByPause();
    IsOn = true;
    RegisterButton(ResumeButton, &UI_PausePopup::ResumeGame);
    RegisterButton(QuitButton, &UI_PausePopup::QuitClicked);
    RegisterButton(CancelButton, &UI_PausePopup::CancelClicked);
    RegisterButton(ConfirmButton, &UI_PausePopup::ConfirmClicked);
    ShowStars();
    SetupSoundMusicButtons();
    AnimateEntrance();
}

void UI_PausePopup::OnDisable() {
    // The popup can also be disabled along with the battle, when the board may be gone or not
    // ready for a hint.
    if (GameManager::Instance && GameManager::GameplayState() == Enums::GameplayState::Ready)
        GameManager::Instance->CheckForSuggestion(true);
    IsOn = false;
    // ForcePause holds for one popup; left set, it would let later pauses through in the middle of
    // a move.
    BattleStatsProfile::ForcePause = false;
}

void UI_PausePopup::ShowStars() {
    const auto [twoStars, threeStars] = LevelManager::LevelNewData.StarRequirements;
    // Turns counts finished moves, so the one being played is one higher.
    CurrentTurnLabel->SetText(LanguageManager::Get("level_turn_number", {BattleStatsProfile::Turns + 1}));
    ShowStarLimit(*TwoStarLabel, *TwoStarNope, twoStars);
    ShowStarLimit(*ThreeStarLabel, *ThreeStarNope, threeStars);
    TopAnchor->SetActive(StateManager::IsCampaignBattle());
}

void UI_PausePopup::AnimateEntrance() {
    Fade(Background, 0.1f, 0.95f, 0.1f);
    Fade(Fader, 0, 1, 0.2f);
    PunchScale(Fader, 0.3f, 0.2f);
}

void UI_PausePopup::ResumeGame() {
    // The first click also locks the quit button, which checks the same flag. While the
    // confirmation is open, this does nothing.
    if (std::exchange(clicked, true)) return;
    QuitPopup();
}

void UI_PausePopup::QuitClicked() {
    if (!clicked) LaunchQuitConfirmation(true);
}

void UI_PausePopup::CancelClicked() {
    if (!confirmClicked) LaunchQuitConfirmation(false);
}

void UI_PausePopup::LaunchQuitConfirmation(bool state) {
    // Exactly one panel listens after this. The hidden one is only faded, not deactivated, so the
    // flags are what keep its buttons quiet.
    clicked = state;
    confirmClicked = !state;
    const Ref<Node> shown = state ? ConfirmationFader : Fader;
    for (const Ref<Node>& panel : {Fader, ConfirmationFader}) {
        Tweens::Complete(panel);
        FadeTo(panel, panel == shown ? 1 : 0, 0.2f);
    }
    PunchScale(shown, 0.2f, 0.3f);
}

void UI_PausePopup::ConfirmClicked() {
    // From here on all four buttons are dead, as clicked is still true from opening the
    // confirmation.
    if (std::exchange(confirmClicked, true)) return;
    if (StateManager::IsCampaignBattle()) {
        Log::Info("the level was given up");
        LevelManager::SendFailureDots();
    }
    CinematicManager::Instance->FadeBlackout(true);
    QuitScene();
    // Only the transform is completed, so a fade of the panel can run on.
    Tweens::Complete(ConfirmationFader, Channel::Transform);
    PunchScale(ConfirmationFader, 0.2f, 0.1f);
}

void UI_PausePopup::QuitScene() {
    // The list is static and would outlive this battle.
    LevelManager::DeadEnemies.clear();
    StateManager::Firstsy = true;
    LevelManager::Instance->LoadLobbyScene(this);
}
