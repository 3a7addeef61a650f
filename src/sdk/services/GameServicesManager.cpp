/*
 * Runs one lasting component that listens for star and level rises in the profile and passes them
 * to the report methods, and keeps finished achievements as bits in the profile's record. Wake
 * decides which instance survives. Start and OnDestroy compare against that choice before they
 * touch the loading flag, which the failure callbacks also lower.
 */
#include "sdk/services/GameServicesManager.h"

#include "app/lobby/UI_HUD.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "engine/services/Device.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(GameServicesManager);

namespace {

void ShowUnavailable() {
    if (UI_HUD::Instance) UI_HUD::Instance->ShowTopMessage(LanguageManager::Get("error_message"), true);
}

} // namespace

void GameServicesManager::Wake() {
    // A component set for the other platform, or a second one, goes before it subscribes to
    // anything, so a rise is not reported twice.
    if (Instance || platform != (Device::IsPhone ? Platform::Phone : Platform::Desktop)) return Destroy();
    Instance = this;
    Scenes::MakePersistent(this);

    ProfileSignals::LightStarsRaised.Subscribe(this, [this](int stars) {
        ReportHighScore(stars);
        CheckForStarAchievements();
    });
    ProfileSignals::HeroLevelRaised.Subscribe(this, &GameServicesManager::CheckForHeroLevelAchievements);
    ProfileSignals::StoreStarsRaised.Subscribe(this, &GameServicesManager::CheckForStoreStarAchievements);
}

void GameServicesManager::Start() {
    if (Instance == this) AndroidLoading = true;
}

void GameServicesManager::OnDestroy() {
    // A rejected duplicate must not lower the flag that the surviving instance raised.
    if (Instance == this) AndroidLoading = false;
}

void GameServicesManager::OpenAchievements() {
    ShowUnavailable();
}

void GameServicesManager::OpenLeaderboards() {
    ShowUnavailable();
}

bool GameServicesManager::IsAchievementCompleted(Enums::Achievement achievement) {
    // An achievement's number is used as a mask: with a record of 6, achievement 2 counts as
    // completed and achievement 1 does not.
    return (ToInt(UserProfile::AchievementRecord()) & ToInt(achievement)) != 0;
}

void GameServicesManager::SaveAchievementCompletion(Enums::Achievement achievement) {
    // The OR keeps what was earned before, and saving the same one again changes nothing: 6 | 2 is
    // still 6.
    UserProfile::SetAchievementRecord(Enums::Achievement(ToInt(UserProfile::AchievementRecord()) | ToInt(achievement)));
}

std::string GameServicesManager::GetAchievementID(Enums::Achievement achievement) {
    return "gorvenne.achievement." + ToString(achievement);
}

void GameServicesManager::OnAuthenticationSucceeded(const std::string& text) {
    Core::Log("!!! authenticationSucceededEvent " + text);
}

void GameServicesManager::OnAuthenticationFailed(const std::string& text) {
    Core::Log("!!! authenticationFailedEvent " + text);
    // The splash screen waits on this flag, so a failed sign-in has to lower it too.
    AndroidLoading = false;
}

void GameServicesManager::OnLoadSnapshotFailed(const std::string& error) {
    Core::Log("!!! loadSnapshotFailedEvent " + error);
    AndroidLoading = false;
}
