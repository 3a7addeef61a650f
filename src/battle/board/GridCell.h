#pragma once

#include "battle/board/rules/Board.h"

class Tile;

/// One place of the board, and the tile that it holds.
struct GridCell {
    int Index() const { return Column + Row * BoardRules::kColumns; }
    void EmptyCell() { Tile = nullptr; }

    int Row = 0;
    int Column = 0;
    /// In world units, with the board at rest.
    Vec2 Position;
    /// In the grid's space. Tiles move by this, so that they keep their places while the board shakes.
    Vec2 localPosition;
    /// In the units of `PressUtil::PressPosition`.
    Rect ClickArea;
    Ref<::Tile> Tile;
};
