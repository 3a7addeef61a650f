/*
 * Decides what the player can do after a win: go on to the next level, go back, or first get more
 * energy. The buttons, the guiding hand and the tap on the next level take their state from
 * CurrentGuidance, worked out afresh from the profile at each call. ResetLevelButton stores the
 * next level's cost in nextLevelNeedEnergy, which the drawing and the tap then compare with the
 * player's energy. Energy from an advert or for gems ends up in ReceiveEnergy, which stores it
 * before counters and buttons are redrawn. The closing checks share one Notification marker and
 * can switch it on but not off.
 */
#include "app/GeneralManager.h"
#include "app/SceneIndex.h"
#include "app/lobby/LobbyBadges.h"
#include "battle/fight/LevelManager.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "data/records/StoreData.h"
#include "fx/FXManager.h"
#include "fx/results/ResultsCounter.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"

using Enums::SoundClips;

namespace {

/// A win that unlocks a stall leads back to the town. The stage's first stall is no such reason.
bool EndsChapter() {
    // The count starts at the second entry, and the check for an empty list comes first because
    // begin() + 1 needs an entry to step over. With requirements 3, 7 and 12, index 6 looks for 7
    // and ends the chapter, while index 2 looks for 3 and does not.
    const std::vector<int> levels = StoreDB::GetRestLevelRequirements(LevelManager::CurrentStage);
    return !levels.empty() && std::count(levels.begin() + 1, levels.end(), LevelManager::CurrentLevelIndex + 1) > 0;
}

} // namespace

int UI_ResultsPopup::ForestLevelsWon() {
    const auto records = UserProfile::GetLevelProgress(Enums::StageType::Forest, true);
    return records ? static_cast<int>(records->size()) : 0;
}

UI_ResultsPopup::Guidance UI_ResultsPopup::CurrentGuidance() {
    const int won = ForestLevelsWon();
    // One win outranks the tutorial step, so OnlyNext holds even while OpenStall_02 is current.
    if (won == 1) return Guidance::OnlyNext;
    const bool townWaits = won == 3 || UserProfile::TutorialFlow() == Enums::TutorialFlow::OpenStall_02;
    return townWaits ? Guidance::OnlyBack : Guidance::None;
}

void UI_ResultsPopup::SetupEnergyOffers() {
    const bool bigger = UserProfile::XPLevel() >= Tuning::EnergyDoublePackageXpRequirement;
    GemsCostGetEnergy = bigger ? Tuning::EnergyPriceBigger : Tuning::EnergyPriceBig;
    GemGetEnergy = bigger ? Tuning::EnergyPremiumPackageBigger : Tuning::EnergyPremiumPackageBig;
    // The advert pays at least the next level's cost: a small package of 10 and a cost of 14 give
    // 14. With no next level, ADGetEnergy keeps the value it had.
    if (const LevelPtr next = LevelDB::GetNextSubLevel())
        ADGetEnergy = std::max(Tuning::EnergyPremiumPackageSmall, next->EnergyCost);

    ADSEnergyLabels->SetText(std::to_string(ADGetEnergy));
    BigEnergyLabels->SetText(std::to_string(GemGetEnergy));
    BigEnergyGemLabls->SetText(std::to_string(GemsCostGetEnergy));
}

void UI_ResultsPopup::ResetLevelButton() {
    const LevelPtr next = LevelDB::GetNextSubLevel();
    if (!next || EndsChapter()) return;

    nextLevelNeedEnergy = next->EnergyCost;
    MainButton->SetActive(false);
    levelButtons->SetActive(true);
    guideHand->SetActive(CurrentGuidance() == Guidance::OnlyNext && !UserProfile::IsFirstNextLevelOver());
    ShowLevelButtons();
}

void UI_ResultsPopup::ShowLevelButtons() {
    const Guidance guidance = CurrentGuidance();
    // Guidance overrules tiredness. With 4 energy and a cost of 6, an unguided player gets the
    // hidden variant and red costs; under OnlyNext the button stays live and the tap opens the
    // energy popup.
    const bool tooTired = guidance == Guidance::None && UserProfile::Energy() < nextLevelNeedEnergy;
    const bool nextIsLive = guidance != Guidance::OnlyBack && !tooTired;

    LevelMainButton->SetActive(guidance != Guidance::OnlyNext);
    LevelMainHideButton->SetActive(guidance == Guidance::OnlyNext);
    LevelNextButton->SetActive(nextIsLive);
    LevelNextHideButton->SetActive(!nextIsLive);
    ReadyGlow->SetActive(!nextIsLive);
    for (const Ref<Label>& cost : {EnergyLevelLabels, EnergyLevelHideLabels}) {
        cost->SetText(std::to_string(nextLevelNeedEnergy));
        cost->color = tooTired ? Color::Red : energyNormalColor;
    }
}

void UI_ResultsPopup::ReflashNextButton() {
    ReflashTopAnchor();
    ShowLevelButtons();
}

void UI_ResultsPopup::ReflashTopAnchor() {
    energyCounter->ChangeValue();
    gemCounter->ChangeValue();
}

/// False while another tap is being handled. Otherwise holds further ones off for a moment.
bool UI_ResultsPopup::TakeClick() {
    if (clicked) return false;
    clicked = true;
    After(0.1f, [this] { clicked = false; });
    return true;
}

void UI_ResultsPopup::NextButtonClicked() {
    const Guidance guidance = CurrentGuidance();
    // TakeClick stands last because it starts the hold-off, which a tap refused by the guidance
    // must not do.
    if (guidance == Guidance::OnlyBack || !TakeClick()) return;
    if (guidance == Guidance::OnlyNext) {
        UserProfile::SetIsFirstNextLevelOver(true);
        guideHand->SetActive(false);
    }
    if (UserProfile::Energy() < nextLevelNeedEnergy) return ShowGetEnergyPopup();

    ++LevelManager::CurrentLevelIndex;
    // Read after the index has moved on, so that the flag describes the level about to be loaded.
    LevelManager::IsBossLevel = LevelDB::GetCurrentSubLevel()->IsBoss();
    Events::MoveInProgress = false;
    Scenes::Load(SceneIndex::kBattle);
}

void UI_ResultsPopup::ShowGetEnergyPopup() {
    BigEnergyGemLabls->color = UserProfile::Gems() < GemsCostGetEnergy ? Color::Red : energyPopupGmesNormalColor;
    EnergyFader->SetActive(true);
    Fade(energyBlackout, 0, 0.8f, 0.15f);
    Tweens::Complete(EnergyFader);
    PunchScale(EnergyFader, 0.3f, 0.3f, 5, 1);
}

void UI_ResultsPopup::ADEnergyButtonClicked() {
    // The hold-off lasts a tenth of a second, so it is the running sequence that keeps a second
    // advert from starting while the first is awaited.
    if (advert.IsRunning() || !TakeClick()) return;
    GeneralManager::PlayAd();
    advert = Run(WaitForAdvert());
}

Sequence UI_ResultsPopup::WaitForAdvert() {
    co_await Seconds(1);
    co_await While([] { return GeneralManager::WaitForAds; });
    GeneralManager::AdSuccessful ? ReceiveEnergy(ADGetEnergy) : PlaySfx(SoundClips::Error);
}

void UI_ResultsPopup::CostGemsEnergyButtonClicked() {
    if (UserProfile::Gems() < GemsCostGetEnergy) return PlaySfx(SoundClips::Error);
    // Energy at the top of its range would take the gems and add nothing.
    if (!UserProfile::CanTake({{Enums::ItemType::Energy, GemGetEnergy}})) return PlaySfx(SoundClips::Error);
    if (!TakeClick()) return;
    // The gems go first because ReceiveEnergy redraws the gem counter as well as the energy.
    UserProfile::SetGems(UserProfile::Gems() - GemsCostGetEnergy);
    ReceiveEnergy(GemGetEnergy);
}

void UI_ResultsPopup::ReceiveEnergy(int amount) {
    UserProfile::SetEnergy(SaturatingSum(UserProfile::Energy(), amount));
    PlaySfx(SoundClips::SelectPotion);
    PlaySfx(SoundClips::Collect);
    ReflashNextButton();
    FXManager::Instance->ShowFlyingItemFX({}, GetEnergyPos(), amount, Enums::ItemType::Energy);
    BackEnergyClicked();
}

void UI_ResultsPopup::BackEnergyClicked() {
    EnergyFader->SetActive(false);
}

Vec2 UI_ResultsPopup::GetEnergyPos() const {
    return energyCounter->IconPos();
}

Vec2 UI_ResultsPopup::GetGemsPos() const {
    return gemCounter->IconPos();
}

void UI_ResultsPopup::HighlightEnergy() {
    energyCounter->Highlight();
}

void UI_ResultsPopup::HighlightGems() {
    gemCounter->Highlight();
}

// Once the dark campaign is open, these two speak for it alone.
void UI_ResultsPopup::CheckForTeamNotification() {
    if (LobbyBadges::ForHeroes(UserProfile::IsDarkModeUnlocked()) != LobbyBadges::Heroes::None)
        Notification->SetActive(true);
}

void UI_ResultsPopup::CheckForChestKeys() {
    if (LobbyBadges::ForChests(UserProfile::IsDarkModeUnlocked())) Notification->SetActive(true);
}

void UI_ResultsPopup::CheckForStores() {
    for (const StorePtr& store : UserProfile::GetAllStoreData()) {
        // A locked store ends the search, so those after it in the list are not looked at.
        if (store->IsLocked()) return;
        if (store->IsReadyToUpgrade() || store->IsReadyToCollect() || store->IsReadyToOpen())
            return Notification->SetActive(true);
    }
}
