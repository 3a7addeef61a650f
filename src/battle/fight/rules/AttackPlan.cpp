/*
 * Works out, before any blow is shown, whom each attacker hits, for how much, and which hit counts
 * as the kill. ForTeam takes the attackers in order and wounds its own copy of the targets, so
 * later ones turn to enemies still standing. RandomStrikes splits one total over random targets
 * instead. Both hand out the kills at the end, from the last hit backwards. Targets are known by
 * their index, so the caller must keep its list in the same order.
 */
#include "battle/fight/rules/AttackPlan.h"

#include "data/Tuning.h"

#include <numeric>

namespace AttackPlan {
namespace {

int AnyOf(const std::vector<Target>& targets) {
    // The list must not be empty; both paths that lead here check that first.
    return Random::Range(0, static_cast<int>(targets.size()));
}

/// The first living enemy of that colour, or else the weakest living one, or else any.
int BestTarget(Enums::TileType colour, const std::vector<Target>& targets) {
    std::optional<int> weakest;
    for (int i = 0; i < std::ssize(targets); ++i) {
        if (targets[i].health <= 0) continue;
        // A matching colour wins at once, even over a weaker enemy further on.
        if (targets[i].colour == colour) return i;
        // Strictly less, so of two equally weak enemies the first is kept.
        if (!weakest || targets[i].health < targets[*weakest].health) weakest = i;
    }
    return weakest ? *weakest : AnyOf(targets);
}

std::vector<int> ChooseTargets(const Attacker& attacker, const std::vector<Target>& targets,
                               std::optional<int> tapped) {
    if (targets.empty()) return {};
    if (attacker.hitsAll) {
        std::vector<int> all(targets.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    // The tapped enemy is struck only until the planned damage has felled it; attackers after that
    // choose for themselves. An attacker who hits all ignores the tap.
    return {tapped && targets[*tapped].health > 0 ? *tapped : BestTarget(attacker.colour, targets)};
}

int Damage(const Attacker& attacker, const Target& target, const Phase& phase) {
    // With five matches the bonus is 1.5, so score 2, attack 100 and arena bonus 1 make 300; an
    // amulet of 0.2 raises that to 360.
    float damage = attacker.score * dmgBonus(phase.matchCount) * attacker.attack * attacker.arenaBonus;
    // On top of the amulet's share in the hero's attack: the dark campaign is balanced for that.
    if (attacker.amulet) damage *= 1 + *attacker.amulet;
    if (target.colour == attacker.colour) damage *= Tuning::BestAgainstModifier;
    // Rounded twice, first with the deck modifier and then with the XP bonus. Merging the two
    // steps could change the result by a point or more.
    return RoundToInt(phase.xpBonus * RoundToInt(damage * phase.deckSizeModifier));
}

void Wound(Target& target, int damage) {
    target.health = std::max(0, target.health - damage);
}

/// Marks the last of `hits` on each fallen enemy in `unclaimed`, and strikes that enemy off.
void ClaimKills(Hits& hits, std::vector<bool>& unclaimed) {
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        hit->kills = unclaimed[hit->target];
        unclaimed[hit->target] = false;
    }
}

std::vector<bool> Fallen(const std::vector<Target>& targets) {
    std::vector<bool> fallen;
    for (const Target& target : targets) fallen.push_back(target.health <= 0);
    return fallen;
}

} // namespace

float dmgBonus(int matchCount) {
    // No gradual start: 0 or 1 match gives 1, 2 give 1.2 and 5 give 1.5.
    return matchCount < 2 ? 1 : matchCount / 10.0f + 1;
}

std::vector<Hits> ForTeam(const std::vector<Attacker>& attackers, std::vector<Target> targets, const Phase& phase) {
    std::vector<Hits> plans;
    for (const Attacker& attacker : attackers) {
        Hits& hits = plans.emplace_back();
        for (const int target : ChooseTargets(attacker, targets, phase.tapped)) {
            hits.push_back({target, Damage(attacker, targets[target], phase)});
            // Lowers the planned health only, so that the next attacker sees what this one leaves.
            Wound(targets[target], hits.back().damage);
        }
    }

    std::vector<bool> unclaimed = Fallen(targets);
    // Backwards through the attackers, so the kill goes to the last who strikes the enemy, even if
    // an earlier hit had already used up its health. For 100 health and three hits of 60, the
    // third is the kill.
    for (auto hits = plans.rbegin(); hits != plans.rend(); ++hits) ClaimKills(*hits, unclaimed);
    return plans;
}

Hits RandomStrikes(float total, int strikes, std::vector<Target> targets) {
    Hits hits;
    for (int strike = 0; strike < strikes && !targets.empty(); ++strike) {
        const int target = AnyOf(targets);
        // Between 0.9 and 1.1: a total of 100 in four strikes gives about 22.5 to 27.5 each, so
        // the sum need not be exactly 100.
        const float jitter = Random::Value() / 5 - 0.1f + 1;
        hits.push_back({target, RoundToInt(1.0f / strikes * jitter * total)});
        Wound(targets[target], hits.back().damage);
    }

    std::vector<bool> unclaimed = Fallen(targets);
    ClaimKills(hits, unclaimed);
    return hits;
}

} // namespace AttackPlan
