/*
 * Reports the start, finish and failure of levels and waves to the SDK, outside arena battles. The
 * four public calls read the current stage, level and wave from LevelManager, so they must come
 * while those still name the level concerned.
 */
#include "battle/fight/LevelDots.h"

#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "sdk/core/OsvarinSDKManager.h"

namespace LevelDots {
namespace {

constexpr int kLevelsWithWaveDots = 4;
constexpr int kWavesPerLevel = 3;

NAMED_ENUM(Dot, Start, Finish, Fail)

void Send(Dot dot, const std::string& mode, int value) {
    if (StateManager::IsArenaBattle()) return;
    Log::Info(fmt::format("level dot: {} {} {}", ToString(dot), mode, value));
    switch (dot) {
    case Dot::Start: OsvarinSDKManager::Instance()->DotGameStart(mode, value); break;
    case Dot::Finish: OsvarinSDKManager::Instance()->DotGameFinish(mode, value); break;
    case Dot::Fail: OsvarinSDKManager::Instance()->DotGameFail(mode, value); break;
    }
}

void SendForLevel(Dot dot) {
    const std::string mode = (StateManager::DarkMode ? "dark_" : "light_") + ToString(LevelManager::CurrentStage);
    Send(dot, mode, LevelManager::CurrentLevelIndex + 1);
}

void SendForWave(Dot dot, int wave) {
    const int level = LevelManager::CurrentLevelIndex;
    // Waves are reported for the light Forest stage alone, and just for its first four levels.
    if (StateManager::DarkMode || LevelManager::CurrentStage != Enums::StageType::Forest) return;
    // Waves are numbered through the levels from 1: level index 1, wave index 2 gives 1 x 3 + 2 +
    // 1 = 6.
    if (level < kLevelsWithWaveDots) Send(dot, "light_ForestWave", level * kWavesPerLevel + wave + 1);
}

} // namespace

void LevelStarted() {
    SendForLevel(Dot::Start);
}

void WaveStarted() {
    const int wave = LevelManager::currentWaveIndex;
    // A new wave closes the one before it; the last wave has no successor, so LevelWon closes it.
    if (wave > 0) SendForWave(Dot::Finish, wave - 1);
    SendForWave(Dot::Start, wave);
}

void LevelWon() {
    SendForWave(Dot::Finish, LevelManager::currentWaveIndex);
    SendForLevel(Dot::Finish);
}

void LevelFailed() {
    SendForWave(Dot::Fail, LevelManager::currentWaveIndex);
    SendForLevel(Dot::Fail);
}

} // namespace LevelDots
