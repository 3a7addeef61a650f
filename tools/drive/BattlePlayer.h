#pragma once

#include "battle/board/rules/Matches.h"

#include <deque>

namespace drive {

/// A plain greedy player, who has nothing but the pointer. It fires each charged skill, and otherwise makes the swap
/// that matches the most tiles, again and again while the fuse burns.
class BattlePlayer {
public:
    /// Call it before each frame.
    void Step();
    bool IsTouching() const { return !gesture.empty(); }
    /// Begins the drag for that swap, which the next steps carry out.
    void Swipe(BoardRules::Move move);

    /// Nothing moves, no fuse burns, and the player may act.
    static bool IsBoardAtRest();

    /// When off, it makes only the swaps that it is asked for.
    bool playsByItself = true;

private:
    void Decide();
    bool FireSkill();

    /// The pointer's events, one for each frame.
    std::deque<std::function<void()>> gesture;
};

} // namespace drive
