/*
 * Answers questions about cells and pieces with plain arithmetic and without any state. Cells are
 * numbered row by row, and a direction is an index into one table of column and row steps, on
 * which the neighbour, opposite and direction lookups all rest.
 */
#include "battle/board/rules/Board.h"

namespace BoardRules {

using Kind = Enums::TileSpecialties;

namespace {

struct Step {
    int columns;
    int rows;
};

/// By SelectionMoves.
constexpr Step kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}, {0, 0}};
// The two zero steps at the table's end are no directions and are left out of searches.
constexpr int kDirections = 8;

// The index found is cast to the enum, so table and enum must keep the same order. Anything but a
// single step, such as (2, 0) or (0, 0), gives None.
SelectionMoves DirectionOf(int columns, int rows) {
    for (int i = 0; i < kDirections; ++i)
        if (kSteps[i].columns == columns && kSteps[i].rows == rows) return static_cast<SelectionMoves>(i);
    return SelectionMoves::None;
}

} // namespace

bool Piece::IsSelectable() const {
    return !IsEmpty() && !matched && (kind == Kind::Standard || kind == Kind::Power || kind == Kind::Skill);
}

bool Piece::IsMoveable() const {
    return kind != Kind::Destructible && kind != Kind::Locked;
}

// A locked piece can still be matched, though it cannot be moved.
bool Piece::IsMatchable() const {
    return HasColour() && kind != Kind::Destructible && kind != Kind::Exploding;
}

Vec2 Displacement(SelectionMoves move) {
    const Step step = kSteps[ToInt(move)];
    return {step.columns, step.rows};
}

bool IsDiagonal(SelectionMoves move) {
    const Step step = kSteps[ToInt(move)];
    return step.columns != 0 && step.rows != 0;
}

SelectionMoves GetOppositeDirection(SelectionMoves move) {
    const Step step = kSteps[ToInt(move)];
    return DirectionOf(-step.columns, -step.rows);
}

std::optional<int> Neighbour(int cell, SelectionMoves move) {
    if (cell < 0 || ToInt(move) >= kDirections) return {};
    const int column = ColumnOf(cell) + kSteps[ToInt(move)].columns;
    const int row = RowOf(cell) + kSteps[ToInt(move)].rows;
    // Column and row are tested separately; otherwise a step past the last column would land on
    // the next row's first cell.
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return {};
    return column + row * kColumns;
}

CellList AdjacentCells(int cell) {
    using enum SelectionMoves;
    CellList cells;
    for (const SelectionMoves move : {Up, Down, Left, Right})
        if (const std::optional<int> neighbour = Neighbour(cell, move)) cells.push_back(*neighbour);
    return cells;
}

SelectionMoves DirectionBetween(int from, int to) {
    return DirectionOf(ColumnOf(to) - ColumnOf(from), RowOf(to) - RowOf(from));
}

CellList Cross(int cell, int reach) {
    CellList cells;
    for (int other = 0; other < kCells; ++other) {
        const int columns = std::abs(ColumnOf(other) - ColumnOf(cell));
        const int rows = std::abs(RowOf(other) - RowOf(cell));
        // A smaller distance of 0 means the same row or column. With reach 2, (2, 0) is in and (1,
        // 1) is out; the cell itself is included.
        if (std::min(columns, rows) == 0 && std::max(columns, rows) <= reach) cells.push_back(other);
    }
    return cells;
}

// Types 1 and 5 fill the same cells, but 5 names Locked as the kind. An unknown type gives no
// obstacles.
Obstacles ObstaclesOf(int gridType) {
    switch (gridType) {
    case 1: return {{0, 6, 28, 34}};
    case 2: return {{0, 1, 5, 6, 7, 13}};
    case 3: return {{0, 6, 7, 13, 14, 20, 21, 27, 28, 34}};
    case 4: return {{0, 1, 2, 3, 4, 5, 6, 28, 29, 30, 31, 32, 33, 34}};
    case 5: return {{0, 6, 28, 34}, Kind::Locked};
    case 6: return {{0, 1, 5, 6}, Kind::Locked};
    default: return {};
    }
}

} // namespace BoardRules
