#pragma once

#include "battle/board/rules/Board.h"

namespace BoardRules {

// A run is three or more of a colour in a line. Its first piece (leftmost or lowest) must be matchable; the rest count
// by colour alone.

CellList RowCheck(const Board& board);
CellList ColCheck(const Board& board);
/// One list as it is, or both in cell order. This order decides which group is claimed first.
CellList MergeLists(CellList rows, const CellList& columns);
/// Every cell that stands in a run.
CellList FindRuns(const Board& board);

/// Matched power tiles stay on the board, so a line of three would match for ever. This turns the first of each such
/// line Exploding, which starts no run, and answers the runs that are left.
CellList SettleRuns(Board& board);

/// Splits matched cells into patches of one colour, each in the order of a depth-first walk from its first cell.
std::vector<CellList> GetListOfMatches(const Board& board, const CellList& matched);
bool IsMatchSpecial(int groupSize);
/// The multiplier that a group earns, before the cap; 1 if it is too small for a power tile.
int CalculatePower(int groupSize);
/// The destructible cells in or beside a group.
CellList InfectionsNear(const Board& board, const CellList& group);

/// A swap that puts the piece from `cell` into a run.
struct Move {
    int cell;
    SelectionMoves direction;

    bool operator==(const Move&) const = default;
};

/// Whether there is a neighbour that way to swap with. The piece's own kind is not looked at.
bool CanSwipe(const Board& board, int cell, SelectionMoves move, bool diagonals);
/// The runs that would stand after the swap.
CellList RunsAfterSwap(Board board, int cell, int other);
/// The matching swaps that the player can make. One that serves both its pieces is listed from each side.
std::vector<Move> PossibleMoves(const Board& board, bool diagonals, bool fullSearch = true);
/// A move exists and no run stands.
bool IsPlayable(const Board& board, bool diagonals);

} // namespace BoardRules
