#pragma once

#include "battle/board/rules/Board.h"

namespace BoardRules {

/// A drag from a tile, read as a direction.
struct Swipe {
    /// Nothing until the drag has gone further than `threshold` along its longer axis.
    static std::optional<Swipe> Read(Vec2 drag, int threshold);

    /// A drag between the straight and the diagonal goes the way that matches. None for a clear diagonal that the
    /// tile cannot make.
    SelectionMoves Choose(const Board& board, int cell, bool diagonals) const;

    SelectionMoves straight;
    SelectionMoves diagonal;
    /// 0 for a perfect diagonal, towards 1 for a straight drag.
    float straightness;
};

/// Whether the swap can be made, and leaves one of its two pieces in a run.
bool IsThisMoveAMatch(const Board& board, int cell, SelectionMoves move, bool diagonals);

} // namespace BoardRules
