/*
 * Finds how pieces fall, draws new colours by weight, and rearranges a board until it has a move
 * and no run. Shuffle only moves pieces about and gives up after its tries, while MakePlayable
 * changes colours and, if need be, kinds. Both test the board again with IsPlayable after each
 * attempt, since a random deal or a repair can itself make new runs.
 */
#include "battle/board/rules/Dealing.h"

#include "battle/board/rules/Matches.h"
#include "data/Core.h"
#include "data/Tuning.h"

namespace BoardRules {

using Enums::TileType;
using Kind = Enums::TileSpecialties;

namespace {

constexpr int kShuffleTries = 100;
/// How often the ordinary pieces are recoloured before another piece is given up.
constexpr int kRecolourTries = 40;

CellList CellsWhere(const Board& board, const auto& test) {
    CellList cells;
    for (int cell = 0; cell < kCells; ++cell)
        if (std::invoke(test, board[cell])) cells.push_back(cell);
    return cells;
}

// Draws without putting back, so no cell is dealt twice. Callers pass distinct cells and a list
// that is not empty.
int TakeAtRandom(CellList& cells) {
    const int cell = Random::Pick(cells);
    std::erase(cells, cell);
    return cell;
}

// Searches upwards in the column from `cell` itself and returns the lowest piece that may fall.
std::optional<int> FindTopAvailableTile(const Board& board, int cell, bool obstaclesStay) {
    for (; cell < kCells; cell += kColumns)
        if (!board[cell].IsEmpty() && !(obstaclesStay && board[cell].kind == Kind::Destructible)) return cell;
    return {};
}

// A permutation: each piece keeps its colour, kind and origin, and cells that are not moveable
// stay as they are.
void RandomizeGrid(Board& board) {
    const Board before = board;
    const CellList cells = CellsWhere(board, &Piece::IsMoveable);
    CellList undealt = cells;
    for (const int cell : cells) board[cell] = before[TakeAtRandom(undealt)];
}

/// Swaps each piece that stands in a run with one that does not, for as long as there are such partners.
void BreakUpRuns(Board& board) {
    // The runs are found once. A swap can complete a new run elsewhere, which is left to the next
    // pass of Shuffle.
    const CellList runs = FindRuns(board);
    CellList partners = CellsWhere(board, [](const Piece& piece) { return piece.IsMatchable() && piece.IsMoveable(); });
    for (const int cell : runs) std::erase(partners, cell);
    for (const int cell : runs)
        if (board[cell].IsMoveable() && !partners.empty()) std::swap(board[cell], board[TakeAtRandom(partners)]);
}

bool IsOrdinary(const Piece& piece) {
    return piece.kind == Kind::Standard;
}

/// Gives each ordinary piece a random colour, avoiding those that would put it in a run.
void Recolour(Board& board, const std::vector<TileType>& colours) {
    const CellList cells = CellsWhere(board, IsOrdinary);
    // All are blanked first, so that `standing` counts only the runs among the pieces that keep
    // their colour.
    for (const int cell : cells) board[cell].colour = TileType::None;
    const size_t standing = FindRuns(board).size();
    for (const int cell : cells) {
        const int first = Random::Range(0, static_cast<int>(colours.size()));
        // Tries each colour once from a random start: with four colours and a start of 2, the
        // order is 2, 3, 0, 1. If none avoids a run, the last one tried stays.
        for (size_t i = 0; i < colours.size(); ++i) {
            board[cell].colour = colours[(first + i) % colours.size()];
            if (FindRuns(board).size() == standing) break;
        }
    }
}

/// The piece to give up next: one in a run that no recolouring can break, else an obstacle, and a power tile last.
std::optional<int> ChooseSacrifice(Board board) {
    const CellList special = CellsWhere(board, std::not_fn(IsOrdinary));
    const CellList obstacles =
        CellsWhere(board, [](const Piece& piece) { return !IsOrdinary(piece) && piece.kind != Kind::Power; });
    // Works on a copy. With the ordinary colours gone, the runs still found are made by the other
    // pieces alone.
    for (Piece& piece : board)
        if (IsOrdinary(piece)) piece.colour = TileType::None;
    for (const CellList& candidates : {FindRuns(board), obstacles, special})
        if (!candidates.empty()) return Random::Pick(candidates);
    return {};
}

} // namespace

TileType DrawColour(Weights& weights) {
    int sum = 0;
    for (const auto& [colour, weight] : weights) sum += weight;

    // With weights 10, 20 and 30, a roll of 15 goes to 5 and then to -15, so the second colour is
    // drawn.
    int roll = Random::Range(0, sum);
    for (auto& [colour, weight] : weights) {
        roll -= weight;
        if (roll >= 0) continue;
        if (colour == TileType::Randomize) break;
        // Written through the reference, so the caller's later draws see it. A modifier of 0.1
        // would turn 30 into 27, but leave 1 at 1 by rounding.
        weight = RoundToInt((1 - Tuning::TileBalanceModifier) * weight);
        return colour;
    }
    Core::LogWarning("TILE WEIGHT PROBLEM");
    return TileType::Red;
}

std::vector<Fall> Gravity(Board board, bool obstaclesStay) {
    std::vector<Fall> falls;
    // Going upwards, a cell emptied by one fall is reached later and filled in turn. In a column
    // with only cells 0 and 7 empty, 14 falls to 0, 21 to 7 and 28 to 14, then 21 and 28 are
    // filled from the sky.
    for (int cell = 0; cell < kCells; ++cell) {
        if (!board[cell].IsEmpty()) continue;
        const std::optional<int> from = FindTopAvailableTile(board, cell, obstaclesStay);
        if (from) std::swap(board[cell], board[*from]);
        falls.push_back({from, cell});
    }
    return falls;
}

void Shuffle(Board& board, bool diagonals) {
    RandomizeGrid(board);
    for (int safety = 0; !IsPlayable(board, diagonals); ++safety) {
        if (safety == kShuffleTries) return Core::LogWarning("SAFETY ShuffleBoardTiles: ", safety);
        // Without a move everything is dealt again. With one, only standing runs can be at fault,
        // so the rest of the deal is kept.
        PossibleMoves(board, diagonals, false).empty() ? RandomizeGrid(board) : BreakUpRuns(board);
    }
}

void MakePlayable(Board& board, const std::vector<TileType>& colours, bool diagonals) {
    for (int tries = 1; !IsPlayable(board, diagonals); ++tries) {
        // Tries 1 to 39 only recolour. The 40th first makes one piece ordinary, and the Recolour
        // below then gives it a colour from `colours`.
        if (tries % kRecolourTries == 0)
            if (const std::optional<int> cell = ChooseSacrifice(board)) board[*cell].kind = Kind::Standard;
        Recolour(board, colours);
    }
}

} // namespace BoardRules
