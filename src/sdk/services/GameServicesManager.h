#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// The game's way to an online service for achievements and leaderboards. This edition connects none: the two screens
/// answer with an error banner, and every report is accepted and dropped.
class GameServicesManager : public Component {
public:
    NAMED_MEMBER_ENUM(Platform, Desktop, Phone)

    static inline Ref<GameServicesManager> Instance;
    /// The service is still signing in. The splash screen waits for it.
    static inline bool AndroidLoading = false;

    void OpenAchievements();
    void OpenLeaderboards();
    bool IsSignedIn() const { return false; }

    void ReportHighScore(int /*value*/) {}
    void CheckForStarAchievements() {}
    void BeatBossAchievement(Enums::EnemyType /*boss*/) {}
    void CheckForTeamAchievements() {}
    void CheckForHeroLevelAchievements(int /*start*/, int /*level*/) {}
    void CheckForStoreStarAchievements(int /*stars*/) {}
    void CompleteAchievement(Enums::Achievement /*achievement*/) {}

    static bool IsAchievementCompleted(Enums::Achievement achievement);
    static void SaveAchievementCompletion(Enums::Achievement achievement);
    /// What the service calls it.
    static std::string GetAchievementID(Enums::Achievement achievement);

    // For the service to call.
    void OnAuthenticationSucceeded(const std::string& text);
    void OnAuthenticationFailed(const std::string& text);
    void OnLoadSnapshotFailed(const std::string& error);

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    /// On any other it removes itself.
    Platform platform = Setting("platform", Platform::Desktop);
};
