#include "tutorial/TutorialManager.h"

#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "data/Tuning.h"
#include "data/records/StoreData.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"
#include "tutorial/Tutorial.h"

using Enums::EnemyType;
using Flow = Enums::TutorialFlow;
using Moment = Enums::TutorialMoment;

REGISTER_COMPONENT(TutorialManager);

namespace {

constexpr int kFirstLevelWithoutTutorial = 10;

bool IsInBattle() {
    return StateManager::ScreenState == Enums::ScreenState::Gameplay;
}

bool IsStallOpen(EnemyType type) {
    const StorePtr stall = UserProfile::GetStoreData(type);
    return stall && stall->IsUnlocked();
}

/// The moment that a lobby start owes a player who has finished the flow.
Moment DueMoment() {
    if (!TutorialManager::IsTutorialized(Moment::UnlockPrimm)) {
        const HeroPtr primm = HeroDB::GetData(Tutorial::kPrimm);
        const bool leftHalfWay = IsStallOpen(EnemyType::Mushroom) && primm->IsLocked() && !primm->IsReadyToUnlock();
        return leftHalfWay ? Moment::UnlockPrimm : Moment::None;
    }
    if (UserProfile::ChestCount() == 0 && UserProfile::Keys() >= Tuning::GoldChestCostInKeys) {
        const bool stallFirst = std::ranges::any_of(UserProfile::GetAllStoreData(), &StoreData::IsReadyToUnlock);
        return stallFirst ? Moment::None : Moment::FirstTreasureChest;
    }
    const bool leftHalfWay = IsStallOpen(EnemyType::Bee) && !TutorialManager::IsTutorialized(Moment::MagicChest) &&
                             HeroDB::GetData(Tutorial::kChestHero)->IsLocked();
    return leftHalfWay ? Moment::MagicChest : Moment::None;
}

} // namespace

// Already here, because the screens that start before this one ask.
void TutorialManager::Wake() {
    Instance = this;
    IsTutorialAvailable = UserProfile::XPLevel() < kFirstLevelWithoutTutorial;
    // A player past the tutorial keeps the flow as the last lobby left it.
    if (!IsTutorialAvailable) return;
    flowBefore = std::exchange(TutorialFlow, UserProfile::TutorialFlow());
    IsTutorialAvailable = ToInt(TutorialFlow) >= 0;
}

void TutorialManager::Start() {
    if (!IsTutorialAvailable) {
        // The level that ended the tutorial may have come with a moment still waiting for this lobby.
        if (TutorialMoment == Moment::Quickloot) TutorialMoment = Moment::None;
        return;
    }
    Log::Info("Setup Tutorial ");
    Log::Info("Tutorial Step " + ToString(flowBefore));
    SetTutorialFlow(TutorialFlow);
    LastTutorialFlow = flowBefore;
    TutorialFlow == Flow::Finished ? OfferMoment() : ResumeFlow();
}

void TutorialManager::ResumeFlow() {
    if (TutorialFlow == Flow::Intro_00 && (IsInBattle() || IsStallOpen(EnemyType::Blob)))
        SetTutorialFlow(Flow::Battle_01);
    if (TutorialFlow == Flow::Tokens_04 && !IsInBattle() && !StateManager::DarkMode && Tutorial::ForestLevelsWon() >= 3)
        SetTutorialFlow(Flow::Upgrade_05);

    switch (TutorialFlow) {
    case Flow::Intro_00: return LoadTutorial();
    case Flow::Battle_01: return IsInBattle() ? LoadTutorial() : Scenes::Load(SceneIndex::kBattle);
    case Flow::Upgrade_05:
        if (!HeroDB::GetData(0)->IsReadyToLevelUp()) return;
        [[fallthrough]];
    case Flow::OpenStall_02:
    case Flow::Collect_03:
        if (!IsInBattle()) LoadTutorial();
        return;
    default: return;
    }
}

void TutorialManager::OfferMoment() {
    if (IsInBattle()) return;
    if (TutorialMoment == Moment::Quickloot) return LoadTutorial();
    // Only a magic chest left half way gives way to a lesson that is on already.
    const Moment due = DueMoment();
    if (due != Moment::None && (due != Moment::MagicChest || !IsTutorialOn())) Play(due);
}

void TutorialManager::SetTutorialFlow(Flow value) {
    LastTutorialFlow = std::exchange(TutorialFlow, value);
    UserProfile::SetTutorialFlow(value);
}

void TutorialManager::SetTutorialMoment(Moment value) {
    if (value != TutorialMoment) LastTutorialMoment = std::exchange(TutorialMoment, value);
}

bool TutorialManager::IsTutorialOn() {
    return TutorialMoment != Moment::None || Tutorial::Instance;
}

bool TutorialManager::IsTutorialized(Moment moment) {
    return (ToInt(UserProfile::TutorialMomentState()) & ToInt(moment)) != 0;
}

void TutorialManager::CompleteTutorialMoment(Moment moment) {
    UserProfile::SetTutorialMomentState(static_cast<Moment>(ToInt(UserProfile::TutorialMomentState()) | ToInt(moment)));
}

void TutorialManager::LoadTutorial() {
    // A lesson that cannot be built is skipped, and the flow is offered again at the next start.
    if (!Layout::TryInstantiate(Layout::Named<"Prefabs/Tutorial">, this, "the tutorial"))
        SetTutorialMoment(Moment::None);
}

void TutorialManager::Play(Moment moment) {
    SetTutorialMoment(moment);
    Instance->LoadTutorial();
}
