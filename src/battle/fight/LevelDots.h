#pragma once

/// Tells the publisher how far players get in the campaigns: level by level, and at the very start wave by wave.
/// Arena battles send nothing.
namespace LevelDots {

void LevelStarted();
/// Also reports the wave before it as finished.
void WaveStarted();
void LevelWon();
/// Lost, or quit.
void LevelFailed();

} // namespace LevelDots
