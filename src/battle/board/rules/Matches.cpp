/*
 * Finds runs, groups them and searches for the swaps that would make them. Rows and columns go
 * through the same scan, described by Lines, and FindRuns merges the two results. SettleRuns
 * changes the board it is given, so trial swaps run it on a copy. PossibleMoves and IsPlayable are
 * built on those trials.
 */
#include "battle/board/rules/Matches.h"

#include "data/Tuning.h"

#include <bitset>

namespace BoardRules {

using Kind = Enums::TileSpecialties;

namespace {

constexpr int kRunLength = 3;

/// The rows or the columns of the board.
struct Lines {
    int Cell(int line, int place) const { return line * across + place * along; }

    int count;
    int length;
    int across;
    int along;
};

constexpr Lines kRowLines{kRows, kColumns, kColumns, 1};
constexpr Lines kColumnLines{kColumns, kRows, 1, kColumns};

CellList ScanForRuns(const Board& board, const Lines& lines) {
    CellList cells;
    for (int line = 0; line < lines.count; ++line) {
        for (int start = 0; start + kRunLength <= lines.length;) {
            const Piece& first = board[lines.Cell(line, start)];
            int end = start + 1;
            while (end < lines.length && board[lines.Cell(line, end)].colour == first.colour) ++end;
            if (!first.IsMatchable() || end - start < kRunLength) {
                // Moves on by one piece, not to `end`, because a later piece of the same colour
                // may be able to start a run: after an Exploding red, three more reds still match.
                ++start;
                continue;
            }
            for (; start < end; ++start) cells.push_back(lines.Cell(line, start));
        }
    }
    return cells;
}

/// The first cell of three power tiles of one colour in a line.
std::optional<int> FindPowerLine(const Board& board) {
    for (const Lines& lines : {kRowLines, kColumnLines}) {
        for (int line = 0; line < lines.count; ++line) {
            for (int start = 0; start + kRunLength <= lines.length; ++start) {
                const int first = lines.Cell(line, start);
                const auto belongs = [&](int offset) {
                    const Piece& piece = board[first + offset * lines.along];
                    return piece.kind == Kind::Power && piece.colour == board[first].colour;
                };
                if (belongs(0) && belongs(1) && belongs(2)) return first;
            }
        }
    }
    return {};
}

// Only matched cells are in `ungrouped`, so a neighbour of the same colour that is not matched
// stays out. Clearing the cell before going on keeps the walk from entering it twice.
void GrowGroup(const Board& board, int cell, std::bitset<kCells>& ungrouped, CellList& group) {
    group.push_back(cell);
    ungrouped.reset(cell);
    for (const int neighbour : AdjacentCells(cell))
        if (ungrouped[neighbour] && board[neighbour].colour == board[cell].colour)
            GrowGroup(board, neighbour, ungrouped, group);
}

bool Holds(const CellList& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

} // namespace

CellList RowCheck(const Board& board) {
    return ScanForRuns(board, kRowLines);
}

CellList ColCheck(const Board& board) {
    return ScanForRuns(board, kColumnLines);
}

// A cell where a row and a column cross is kept once: {0, 1, 2} and {2, 9, 16} give {0, 1, 2, 9,
// 16}.
CellList MergeLists(CellList rows, const CellList& columns) {
    if (rows.empty()) return columns;
    for (const int cell : columns)
        if (!Holds(rows, cell)) rows.push_back(cell);
    std::ranges::sort(rows);
    return rows;
}

CellList FindRuns(const Board& board) {
    return MergeLists(RowCheck(board), ColCheck(board));
}

// Each pass uses up one power tile, so the loop ends. Of four in a line, the first two turn
// Exploding and the last two stay.
CellList SettleRuns(Board& board) {
    while (const std::optional<int> first = FindPowerLine(board)) board[*first].kind = Kind::Exploding;
    return FindRuns(board);
}

// Runs of one colour that touch become one group: two threes that share a corner make a group of
// five.
std::vector<CellList> GetListOfMatches(const Board& board, const CellList& matched) {
    std::bitset<kCells> ungrouped;
    for (const int cell : matched) ungrouped.set(cell);

    std::vector<CellList> groups;
    for (const int cell : matched)
        if (ungrouped[cell]) GrowGroup(board, cell, ungrouped, groups.emplace_back());
    return groups;
}

bool IsMatchSpecial(int groupSize) {
    return groupSize >= Tuning::PowerTileRequirement;
}

// With a requirement of 4 and an increment of 2, groups of 4 and 5 give 2, and a group of 6 gives
// 3.
int CalculatePower(int groupSize) {
    if (!IsMatchSpecial(groupSize)) return 1;
    return (groupSize - Tuning::PowerTileRequirement) / Tuning::PowerTileIncremental + 2;
}

// Walks the board instead of the group, so a cell that touches several matched pieces is listed
// once. Diagonal contact does not count.
CellList InfectionsNear(const Board& board, const CellList& group) {
    const auto inGroup = [&](int cell) { return Holds(group, cell); };
    CellList cells;
    for (int cell = 0; cell < kCells; ++cell)
        if (board[cell].kind == Kind::Destructible && std::ranges::any_of(Cross(cell, 1), inGroup))
            cells.push_back(cell);
    return cells;
}

bool CanSwipe(const Board& board, int cell, SelectionMoves move, bool diagonals) {
    const std::optional<int> other = Neighbour(cell, move);
    return other && board[*other].IsSelectable() && (diagonals || !IsDiagonal(move));
}

// The board is taken by value: neither the swap nor the power tiles that SettleRuns sets off reach
// the caller's.
CellList RunsAfterSwap(Board board, int cell, int other) {
    std::swap(board[cell], board[other]);
    return SettleRuns(board);
}

std::vector<Move> PossibleMoves(const Board& board, bool diagonals, bool fullSearch) {
    using enum SelectionMoves;
    std::vector<Move> moves;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!board[cell].IsSelectable()) continue;
        // Four of the eight directions are enough, as the opposite four are the same swaps seen
        // from the other cell.
        for (const SelectionMoves direction : {Right, Up, UpRight, UpLeft}) {
            if (!CanSwipe(board, cell, direction, diagonals)) continue;
            const int other = *Neighbour(cell, direction);
            if (board[other].colour == board[cell].colour) continue;

            const CellList runs = RunsAfterSwap(board, cell, other);
            // After the swap the piece from `cell` stands at `other`, so a run there is credited
            // to `cell`, and the other way round.
            if (Holds(runs, other)) moves.push_back({cell, direction});
            if (Holds(runs, cell)) moves.push_back({other, GetOppositeDirection(direction)});
            if (!fullSearch && !moves.empty()) return {moves.front()};
        }
    }
    return moves;
}

bool IsPlayable(const Board& board, bool diagonals) {
    return FindRuns(board).empty() && !PossibleMoves(board, diagonals, false).empty();
}

} // namespace BoardRules
