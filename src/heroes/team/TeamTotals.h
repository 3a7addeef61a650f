#pragma once

#include "data/records/HeroData.h"

/// What a team adds up to.
struct TeamTotals {
    /// The heroes carry their leader's boosts already. In the arena each counts times its bonus. The tables' bounds
    /// keep the sums in range; a sum that the remote settings carry further stops at the top.
    static TeamTotals Of(const HeroList& team, bool arena) {
        TeamTotals totals;
        for (const HeroPtr& hero : team) {
            const std::int64_t bonus = arena ? hero->ArenaBonusMultiplier() : 1;
            totals.Health = SaturatingSum(totals.Health, bonus * hero->Health());
            totals.Recovery = SaturatingSum(totals.Recovery, bonus * hero->Recovery());
            totals.Attack = SaturatingSum(totals.Attack, bonus * hero->Damage());
            totals.Power = SaturatingSum(totals.Power, bonus * hero->PowerBoosted());
        }
        return totals;
    }

    int Health = 0;
    int Recovery = 0;
    int Attack = 0;
    int Power = 0;
};
