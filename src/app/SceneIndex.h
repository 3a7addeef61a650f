#pragma once

/// The scenes, for `Scenes::Load`.
namespace SceneIndex {
constexpr int kBoot = 0;
constexpr int kLobby = 1;
constexpr int kBattle = 2;
constexpr int kSplash = 3;
constexpr int kArenaBattle = 4;
} // namespace SceneIndex
