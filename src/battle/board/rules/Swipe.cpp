/*
 * Reads a drag as a straight and a diagonal candidate and picks between them with the board's
 * help. Read needs only the drag; Choose then weighs its angle against which swap would match.
 */
#include "battle/board/rules/Swipe.h"

#include "battle/board/rules/Matches.h"
#include "data/Tuning.h"

namespace BoardRules {

using enum SelectionMoves;

std::optional<Swipe> Swipe::Read(Vec2 drag, int threshold) {
    const int across = RoundToInt(std::abs(drag.x));
    const int upright = RoundToInt(std::abs(drag.y));
    // A tie counts as vertical.
    const bool horizontal = across > upright;
    if (std::abs(horizontal ? drag.x : drag.y) <= threshold) return {};

    const bool left = drag.x < 0;
    const bool up = drag.y > 0;
    // A drag of (30, 10) gives Right, UpRight and (30 - 10) / 30, about 0.67.
    const float longer = std::max(across, upright);
    return Swipe{.straight = horizontal ? (left ? Left : Right) : (up ? Up : Down),
                 .diagonal = up ? (left ? UpLeft : UpRight) : (left ? DownLeft : DownRight),
                 .straightness = (longer - std::min(across, upright)) / longer};
}

SelectionMoves Swipe::Choose(const Board& board, int cell, bool diagonals) const {
    const float tolerance = Tuning::SwipeDiagonalTolerance;
    // Straight is returned without asking whether that swap can be made.
    if (straightness >= 1 - tolerance) return straight;
    if (!CanSwipe(board, cell, diagonal, diagonals)) return straightness >= tolerance ? straight : None;
    if (straightness <= tolerance) return diagonal;

    // In the middle range a match decides if just one way has it. If both or neither do, the angle
    // decides.
    const bool diagonalMatches = IsThisMoveAMatch(board, cell, diagonal, diagonals);
    if (diagonalMatches != IsThisMoveAMatch(board, cell, straight, diagonals))
        return diagonalMatches ? diagonal : straight;
    return straightness < Tuning::SwipeDiagonalTieBreaker ? diagonal : straight;
}

bool IsThisMoveAMatch(const Board& board, int cell, SelectionMoves move, bool diagonals) {
    // Also ensures that the neighbour read below exists.
    if (!CanSwipe(board, cell, move, diagonals)) return false;
    const int other = *Neighbour(cell, move);
    // Runs elsewhere on the board do not count.
    return std::ranges::any_of(RunsAfterSwap(board, cell, other), [&](int run) { return run == cell || run == other; });
}

} // namespace BoardRules
