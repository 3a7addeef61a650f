#pragma once

#include "campaign/Plans.h"

namespace drive {

/// Someone who never pays, and looks in three times a day. Each visit tends the town and the heroes, goes as far in the
/// campaign and the arena as the team can, and spends what energy is left on stars and loot.
class PatientPlayer {
public:
    /// Fails if a level is a wall: one that a fortnight of this does not overcome.
    void PlayUntilWon(const Place& goal);

private:
    /// Where the player has been beaten, and with what.
    struct Setback {
        int power = 0;
        int day = 0;

        /// The team has grown since, or the player has slept on it.
        bool IsWorthAnotherTry(int powerNow, int days) const;
    };

    bool IsGoalWon() const;
    void Visit();
    void DoChores();
    void Advance();
    void ClimbArena();
    void EarnStars();
    void SpendEnergyOnLoot();
    static void StayAway();

    Place goal;
    std::map<Place, Setback> setbacks;
    Setback arenaSetback;
    int lastDayOfProgress = 0;
};

} // namespace drive
