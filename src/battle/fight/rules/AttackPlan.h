#pragma once

#include "data/Enums.h"

/// Who hits whom, and for how much, worked out before anything flies. Enemies are named by their place in the list.
namespace AttackPlan {

struct Target {
    Enums::TileType colour;
    int health = 0;
};

struct Attacker {
    Enums::TileType colour;
    /// The turn's score of its colour.
    float score = 0;
    int attack = 0;
    int arenaBonus = 1;
    /// The factor of its class's amulet, if that counts.
    std::optional<float> amulet;
    bool hitsAll = false;
};

/// What holds for all attackers of one phase.
struct Phase {
    int matchCount = 1;
    float deckSizeModifier = 1;
    float xpBonus = 1;
    /// The enemy that the player has tapped.
    std::optional<int> tapped;
};

struct Hit {
    int target = 0;
    int damage = 0;
    /// The last hit on an enemy that falls; it dies on this one.
    bool kills = false;

    bool operator==(const Hit&) const = default;
};
using Hits = std::vector<Hit>;

/// The factor for a turn of that many matches.
float dmgBonus(int matchCount);

/// The hits of each attacker, in their order. Later ones avoid enemies that earlier ones will have killed.
std::vector<Hits> ForTeam(const std::vector<Attacker>& attackers, std::vector<Target> targets, const Phase& phase);

/// `total` spread evenly, give or take a tenth, over strikes at random enemies.
Hits RandomStrikes(float total, int strikes, std::vector<Target> targets);

} // namespace AttackPlan
