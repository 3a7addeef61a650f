#pragma once

#include "data/records/HeroData.h"

/// Questions about a deck: a list of hero indices, the leader first.
namespace Decks {

inline constexpr int kSlots = 5;

/// The record of each entry; null for one that the table lacks. A whisp takes the first colour that no entry before
/// it has.
HeroList HeroesOf(const std::vector<int>& deck);
/// The heroes that fight, each given the boost of their leader. Under a whisp they keep the boosts they had.
HeroList TeamOf(const std::vector<int>& deck);
/// Null when a whisp leads.
HeroPtr LeaderOf(const std::vector<int>& deck);
bool IsDark(const std::vector<int>& deck);

/// The unlocked heroes of one side that the deck leaves out, in table order.
HeroList Reserves(const std::vector<int>& deck, bool isDark);
/// The stored arena deck, or the team to propose while there is none.
std::vector<int> ForArena();

} // namespace Decks
