#pragma once

#include "data/Enums.h"

#include <string>

/// What the free gift on a timer holds. Everything is for the current mode.
namespace HourlyGift {

/// A granted reward, as it is announced. Where there was nothing to draw from, only the type is set.
struct Reward {
    Enums::ItemType type = Enums::ItemType::None;
    int amount = 0;
    std::string sprite;
    std::string title;
};

/// The kind of reward for a `roll` in [0, 1). Tokens take what the other kinds' chances leave.
Enums::ItemType Draw(float roll, float goldChance);
/// Adds a reward of that kind to the profile, and stores it.
Reward Grant(Enums::ItemType type);
/// Whether the profile can take a reward of that kind in full. Tokens and spices, drawn at random, are not weighed.
bool Fits(Enums::ItemType type);

/// Gold only comes to a player who lacks it for level-ups that the deck has the tokens for.
float CalculateGoldOdds();
int GetGoldAmount();

} // namespace HourlyGift
