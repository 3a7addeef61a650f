#pragma once

/// When the buttons of the lobby's bar ask for attention.
namespace LobbyBadges {

enum class Heroes { None, LevelUp, UnlockOrEvolve };

/// A level-up counts only for a hero of the deck.
Heroes ForHeroes(bool isDark);
/// Some chest can be opened with keys.
bool ForChests(bool isDark);
/// The market has just opened, or there are bundles that the player has not seen.
bool ForShop();

} // namespace LobbyBadges
