#pragma once

#include "data/Enums.h"

#include <array>
#include <optional>
#include <vector>

NAMED_ENUM(SelectionMoves, Right, Left, Up, Down, UpLeft, UpRight, DownLeft, DownRight, Cancel, None)

/// The rules of the board, over plain data. A cell is column + row * 7, with row 0 at the bottom.
namespace BoardRules {

constexpr int kRows = 5;
constexpr int kColumns = 7;
constexpr int kCells = kRows * kColumns;

/// What the rules need to know of a cell's tile.
struct Piece {
    bool IsEmpty() const { return colour == Enums::TileType::None; }
    /// One of the six colours, as opposed to slime or brick.
    bool HasColour() const { return colour <= Enums::TileType::Pink; }
    bool IsSelectable() const;
    bool IsMoveable() const;
    bool IsMatchable() const;

    Enums::TileType colour = Enums::TileType::None;
    Enums::TileSpecialties kind = Enums::TileSpecialties::Standard;
    bool matched = false;
    /// The cell it was read from, by which its tile is found after the rules have moved it.
    int origin = -1;
};

using Board = std::array<Piece, kCells>;
using CellList = std::vector<int>;

constexpr int RowOf(int cell) {
    return cell / kColumns;
}
constexpr int ColumnOf(int cell) {
    return cell % kColumns;
}

/// In columns and rows; zero for what is no direction.
Vec2 Displacement(SelectionMoves move);
bool IsDiagonal(SelectionMoves move);
SelectionMoves GetOppositeDirection(SelectionMoves move);

std::optional<int> Neighbour(int cell, SelectionMoves move);
/// Above, below, left, right.
CellList AdjacentCells(int cell);
/// None unless `to` is one of the eight cells round `from`.
SelectionMoves DirectionBetween(int from, int to);
/// The cells of its row and column that are at most `reach` away, itself included, in cell order.
CellList Cross(int cell, int reach);

/// Where a level's grid type puts its bricks.
struct Obstacles {
    CellList cells;
    Enums::TileSpecialties kind = Enums::TileSpecialties::Destructible;
};
Obstacles ObstaclesOf(int gridType);

} // namespace BoardRules
