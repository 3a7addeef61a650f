/*
 * Runs an errand as a series of glances, each of which deals with one thing: a battle, a lesson,
 * the results, whatever pops up in the lobby, and last the errand's own `isDone` and `step`. A
 * step can therefore count on being in the lobby scene with none of the known interruptions open.
 * `Fight` is the exception in length, as it plays a whole battle within one glance and then
 * reports it to the diary. `HeadForLobby` is the way back that errands share, whichever screen
 * they start from.
 */
#include "campaign/Errand.h"

#include "BattlePlayer.h"
#include "Command.h"
#include "Player.h"
#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "app/lobby/IdleLobby.h"
#include "app/lobby/UI_DailyPopup.h"
#include "app/splash/GorvenneIntro.h"
#include "arena/UI_ArenaFinalePopup.h"
#include "arena/UI_ArenaResultsPopup.h"
#include "battle/board/GameManager.h"
#include "battle/fight/UI_RevivePopup.h"
#include "battle/hud/BattleStatsProfile.h"
#include "campaign/Diary.h"
#include "campaign/Hands.h"
#include "fx/results/UI_ResultsPopup.h"
#include "fx/xp/UI_XpLevelUpPopup.h"
#include "heroes/details/UI_LevelUp.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "town/UI_StallUnlockPopup.h"
#include "tutorial/Tutorial.h"

namespace drive {
namespace {

using Enums::ScreenState;

constexpr int kGlanceFrames = 12;
// At 60 frames a second this is 600 glances of 12 frames each.
constexpr int kMostGlances = 120 * Time::kFramesPerSecond / kGlanceFrames;
constexpr int kLongestBattleFrames = 3600 * Time::kFramesPerSecond;
/// A place with no button on it, in the town and on the results.
constexpr Vec2 kAnywhere{0, 330};
/// How a person plays, who is no expert.
constexpr BattlePlayer::Pace kHumanPace{.framesToFindSwap = 45, .swapsPerTurn = 4};

[[noreturn]] void GiveUp(const std::string& what) {
    // The picture is taken before the throw, while the screen still shows where the player got
    // stuck.
    SaveShot("stuck.png");
    throw Failure(fmt::format("the player could not {}; the state is {}; see stuck.png", what,
                              ToString(StateManager::ScreenState)));
}

bool IsInBattleScene() {
    return Scenes::CurrentIndex() == SceneIndex::kBattle || Scenes::CurrentIndex() == SceneIndex::kArenaBattle;
}

bool AreResultsOn() {
    return UI_ResultsPopup::Instance || UI_ArenaResultsPopup::Instance;
}

bool FollowLesson() {
    if (!Tutorial::Instance) return false;
    // Borrows the script's own "tutorial" command. True means that a lesson is present, not that
    // it has moved on.
    const Call call = Call::Match({"tutorial"});
    call.command.run(call.arguments);
    return true;
}

/// Never pays to be revived.
void Fight() {
    BattlePlayer player;
    player.pace = kHumanPace;
    float lowestHealth = 1;
    for (int frame = 0; !AreResultsOn(); ++frame) {
        // Leaving the battle scene without results counts as failure too, since the loop would
        // otherwise wait for results that cannot come.
        if (frame == kLongestBattleFrames || !IsInBattleScene()) GiveUp("end the battle");
        // A lesson makes touches of its own, so it has to wait until the player's current one has
        // ended.
        if (!player.IsTouching()) FollowLesson();
        if (UI_RevivePopup::IsOn)
            TryTap("RevivePopup/fader/dialog/cancelButton");
        else
            player.Step();
        // Until the first turn the health figures are not read and the lowest share stays 1. The
        // 1.0f forces a fraction: 300 of 400 is 0.75, where whole numbers would give 0.
        if (BattleStatsProfile::Turns > 0 && GameManager::GameHasStarted)
            lowestHealth = std::min<float>(lowestHealth,
                                           1.0f * BattleStatsProfile::CurrentHealth() / BattleStatsProfile::TeamHealth);
        RunFrames(1);
    }
    Diary::NoteBattle(lowestHealth);
}

void LeaveResults() {
    // The next-level button is a last resort and is pressed only with three stars or fewer in all.
    // If no button can be reached, a tap on an empty spot moves things along.
    if (!TryTap("MainButton") && !TryTap("LevelMainButton") &&
        !(UserProfile::GetTotalStars() <= 3 && TryTap("LevelNextButton")))
        Tap(kAnywhere);
}

void AnswerPrompt(const std::string& accept) {
    const std::string buttons = "ConfirmationPopup/fader/top/rows/buttonRow/";
    if (!accept.empty() && TryTap(buttons + accept)) return;
    // Back is pressed only if the errand names no button to accept. Otherwise a prompt whose
    // buttons are not yet within reach could be dismissed before the wanted one can be tapped.
    if (!TryTap(buttons + "continueButton") && !TryTap(buttons + "cancelButton") && accept.empty())
        PressKey(Input::Key::Back);
}

/// False if nothing asks for the player's attention.
bool AttendToLobby(const std::string& accept) {
    // While the logo moves or another scene is on, this claims attention so that the errand makes
    // no step.
    if (GorvenneIntro::AnimatingLogo || Scenes::CurrentIndex() != SceneIndex::kLobby) return true;
    bool waiting = false;
    const auto taps = [&](bool isOn, const std::string& button) {
        // Noted even if the tap fails: a popup whose button is not yet within reach still holds
        // the errand back.
        waiting |= isOn;
        return isOn && TryTap(button);
    };
    // The chain ends at the first tap that lands, which keeps a glance to one touch.
    if (taps(bool(UI_XpLevelUpPopup::Instance), "XpLevelUpPopup/buttonAnchor/collectButton") ||
        taps(bool(UI_ArenaFinalePopup::Instance), "ArenaFinalePopup/fader/collectButton") ||
        taps(bool(UI_ArenaFinalePopup::Instance), "ArenaFinalePopup/fader/doneButton") ||
        taps(bool(UI_DailyPopup::Instance), "DailyPopup/fader/openButton") ||
        taps(UI_ResultsPopup::Instance && StateManager::ScreenState == ScreenState::Chests,
             "ResultsPopup/buttonNode/MainButton") ||
        taps(UI_LevelUp::IsOn, "LevelUpPopup/fader/buttonAnchor/continueButton"))
        return true;

    if (UI_ConfirmationPopup::Instance && UI_ConfirmationPopup::Instance->IsOn())
        AnswerPrompt(accept);
    else if (!waiting && UI_StallUnlockPopup::Showing)
        Tap(kAnywhere);
    else if (!waiting && PopupHelper::PopupNest->Find("HeroUnlockPopup"))
        TryTap("HeroUnlockPopup/fader/buttonAnchor/continueButton") || (Tap(kAnywhere), true);
    else
        return waiting;
    return true;
}

} // namespace

void Errand::Run() const {
    for (int glances = 0; glances < kMostGlances; ++glances) {
        if (onGlance) onGlance();
        if (IsInBattleScene() && !AreResultsOn() && StateManager::ScreenState == ScreenState::Gameplay) {
            Fight();
            // A long battle must not use up the errand's patience, so the count starts again after
            // it.
            glances = 0;
        } else if (FollowLesson()) {
        } else if (IsInBattleScene()) {
            // A battle scene that is neither in play nor showing results is just waited out.
            if (AreResultsOn()) LeaveResults();
        } else if (!AttendToLobby(accept)) {
            // Asked before the step, so an errand that is already done makes no touch, but only
            // after interruptions are cleared.
            if (isDone()) return;
            step();
        }
        // Gives the game time to answer the touch before the next look.
        RunFrames(kGlanceFrames);
    }
    GiveUp(what);
}

bool HeadForLobby(bool dark) {
    switch (StateManager::ScreenState) {
    case ScreenState::Loading: return false;
    case ScreenState::MainLobby:
        // The right campaign is not enough: until the lobby is idle the answer stays false, and
        // the caller asks again.
        if (StateManager::DarkMode == dark) return IsLobbyIdle();
        TryTap("DarkModeButton/StoreButton");
        return false;
    // These screens do not heed the back key.
    case ScreenState::Arena: TryTap("ArenaPopup/ButtonNode/CloseButton"); return false;
    case ScreenState::Amulets: TryTap("AmuletPopup/buttonAnchor/backButton"); return false;
    case ScreenState::Team: TryTap("TeamPopup/TeamPopupFader/buttonsTray/closeButton"); return false;
    case ScreenState::FirstPay: TryTap("FirstPayPopup/contentFader/closeButton"); return false;
    default: PressKey(Input::Key::Back); return false;
    }
}

void HeadThroughLobby(bool dark, const std::string& button) {
    if (HeadForLobby(dark)) TryTap((dark ? "buttonsFaderDark/" : "buttonsFader/") + button);
}

void GoToLobby(bool dark) {
    bool arrived = false;
    // `arrived` is set by a step and read at a later glance, so interruptions that open in between
    // are still seen to first.
    Errand{"reach the lobby", [&] { return arrived; }, [&] { arrived = HeadForLobby(dark); }}.Run();
}

} // namespace drive
