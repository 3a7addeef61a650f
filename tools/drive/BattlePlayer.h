#pragma once

#include "battle/board/rules/Matches.h"

#include <deque>

namespace drive {

/// A plain greedy player, who has nothing but the pointer. It fires each charged skill, and otherwise makes the swap
/// that matches the most tiles, again and again while the fuse burns.
class BattlePlayer {
public:
    /// By default it is quicker than any person.
    struct Pace {
        int framesToFindSwap = 0;
        int swapsPerTurn = std::numeric_limits<int>::max();
    };

    /// Call it before each frame.
    void Step();
    bool IsTouching() const { return !gesture.empty(); }
    /// Begins the drag for that swap, which the next steps carry out.
    void Swipe(BoardRules::Move move);

    /// Nothing moves, no fuse burns, and the player may act.
    static bool IsBoardAtRest();

    /// When off, it makes only the swaps that it is asked for.
    bool playsByItself = true;
    Pace pace;

private:
    void Decide();
    bool FireSkill();

    /// The pointer's events, one for each frame.
    std::deque<std::function<void()>> gesture;
    int swapsThisTurn = 0;
    int framesLooking = 0;
};

} // namespace drive
