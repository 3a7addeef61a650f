/*
 * Picks the script for the pending tutorial moment or the current step of the flow, plays it over
 * the screen and clears up afterwards. A pending moment goes first; a step of the flow that
 * belongs in the other scene loads that scene instead. The script is a pointer to a member
 * coroutine, which PlayToTheEnd() awaits and whose end destroys the overlay. OnDestroy() then
 * resets the static signals that screens share with it. A moment that came up during the script is
 * passed to TutorialManager, which outlasts this player.
 */
#include "tutorial/Tutorial.h"

#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "data/Core.h"
#include "heroes/team/UI_TeamPopup.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "tutorial/TutorialManager.h"

using Flow = Enums::TutorialFlow;
using Moment = Enums::TutorialMoment;

REGISTER_COMPONENT(Tutorial);

int Tutorial::ForestLevelsWon() {
    const auto records = UserProfile::GetLevelProgress(Enums::StageType::Forest, false);
    // No record of the stage counts as no levels won.
    return records ? static_cast<int>(records->size()) : 0;
}

void Tutorial::Wake() {
    // The first player takes Instance and starts with every tap target off, so that a script can
    // enable just the one it needs. A later player removes itself.
    if (!Instance) {
        Instance = this;
        for (const Ref<Node>& target : {Clicker, ClickerSec, tileCollider, tileCollider2})
            target->collider.enabled = false;
        return;
    }
    SetEnabled(false);
    Destroy();
}

void Tutorial::Start() {
    if (StoreManager::Instance && StoreManager::IsRaining) StoreManager::Instance->ToggleRain(false);

    const Moment moment = TutorialManager::TutorialMoment;
    // A pending moment plays in whichever scene it finds; only a step of the flow can change the
    // scene.
    if (moment == Moment::None && GoToSceneOf(TutorialManager::TutorialFlow)) return;
    const Script script = moment != Moment::None ? ScriptOf(moment) : ScriptOf(TutorialManager::TutorialFlow);
    if (!script) {
        // Nothing to play: the player stays until the scene changes, out of the way, and a moment that is none of
        // ours stays pending.
        if (moment != Moment::None) Core::LogWarning("TUTORIAL TYPE NOT FOUND");
        clickBlocker->collider.enabled = false;
        return;
    }
    // Cleared before the script runs, so any moment found after it is a new one.
    TutorialManager::SetTutorialMoment(Moment::None);
    Run(PlayToTheEnd(script));
}

/// True if the step belongs in the other scene, which is then on its way.
bool Tutorial::GoToSceneOf(Flow flow) {
    const bool inBattle = StateManager::ScreenState == Enums::ScreenState::Gameplay;
    const bool needsLobby = flow == Flow::OpenStall_02 || flow == Flow::Collect_03 || flow == Flow::Upgrade_05;
    // In battle, only the three lobby steps leave; in the lobby, only Battle_01 does. Collect_03
    // in battle loads the lobby, while Tokens_04 plays in either scene.
    if (inBattle ? !needsLobby : flow != Flow::Battle_01) return false;
    Scenes::Load(inBattle ? SceneIndex::kLobby : SceneIndex::kBattle);
    return true;
}

void Tutorial::OnDestroy() {
    // A duplicate that is being removed must not reset the state of the player that is running.
    if (Instance != this) return;
    // These are static and would otherwise stay set after the player has gone.
    WaitTrigger = SafeTimer = false;
    RestoreFuse();
    if (hidesTeamClose && UI_TeamPopup::Instance) UI_TeamPopup::Instance->ShowBackButton();
    if (_tutSaver != Flow::None) TutorialManager::SetTutorialFlow(_tutSaver);
}

Sequence Tutorial::PlayToTheEnd(Script script) {
    // However the script ends, the blocker must not stay behind.
    struct Curtain {
        Ref<Node> overlay;
        // A destructor runs on a normal end, on an exception and when the suspended sequence is
        // destroyed, so no way out can skip it.
        ~Curtain() {
            if (overlay) overlay->Destroy();
        }
    } curtain{&GetNode()};
    try {
        co_await (this->*script)();
    } catch (const ScreenRefused& refused) {
        // The player is back where they were, and plays on from there without the lesson.
        Log::Error(
            fmt::format("The lesson stops: the screen {} that it leads to cannot be shown", ToString(refused.state)));
        HandBackTheLobby();
        co_return;
    }

    // A moment that came up meanwhile found this player in its way.
    if (TutorialManager::TutorialMoment != Moment::None)
        TutorialManager::Instance->After(0, [] { TutorialManager::Instance->LoadTutorial(); });
}

// A moment with no script gives null, which Start() treats as nothing to play.
Tutorial::Script Tutorial::ScriptOf(Moment moment) {
    switch (moment) {
    case Moment::FirstTreasureChest: return &Tutorial::_Tut_06_TreasureChest;
    case Moment::UnlockPrimm: return &Tutorial::_Tut_07_UnlockPrimm;
    case Moment::MagicChest: return &Tutorial::_Tut_08_MagicChest;
    case Moment::HeroSkill: return &Tutorial::_Tut_09_HeroSkill;
    case Moment::StallUpgrade: return &Tutorial::_Tut_10_StallUpgrade;
    case Moment::MarketUnlock: return &Tutorial::_Tut_11_Market;
    case Moment::EvoCollect: return &Tutorial::_Tut_12_Evo;
    case Moment::Quickloot: return &Tutorial::_Tut_13_Quickloot;
    case Moment::DarkModeIntro: return &Tutorial::_Tut_14_DarkMode_Intro;
    case Moment::DarkModeHeroes: return &Tutorial::_Tut_14_DarkMode_Heroes;
    case Moment::Amulets: return &Tutorial::_Tut_15_Amulets;
    case Moment::SixStarShop: return &Tutorial::_Tut_16_SixStarShop;
    default: return nullptr;
    }
}

Tutorial::Script Tutorial::ScriptOf(Flow flow) {
    switch (flow) {
    case Flow::Intro_00: return &Tutorial::_Tut_00_Intro;
    case Flow::Battle_01: return &Tutorial::_Tut01;
    case Flow::OpenStall_02: return &Tutorial::_Tut_02_OpenStall;
    case Flow::Collect_03: return &Tutorial::_Tut_03_Collect;
    case Flow::Tokens_04: return &Tutorial::_Tut_04_Tokens;
    case Flow::Upgrade_05: return &Tutorial::_Tut_05_Upgrade;
    default: return nullptr;
    }
}
