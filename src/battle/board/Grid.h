#pragma once

#include "battle/board/GridCell.h"
#include "battle/board/Tile.h"

/// The cells of the board and its tiles, one for each. Only the cells know where a tile is; one that no cell holds is
/// loose, and waits to fall in again. The node stands on the centre of cell 0.
class Grid : public Component {
public:
    static constexpr int GridRows = BoardRules::kRows;
    static constexpr int GridCols = BoardRules::kColumns;
    static constexpr int TileSize = 630 / std::max(GridRows, GridCols);

    static inline std::array<GridCell, BoardRules::kCells> Cells;
    static inline TileList TilesList;

    /// Builds the cells, with tiles of random colours.
    void Init();

    /// In cell order; absent for an empty cell.
    static TileList AllTiles();
    static TileList TilesAt(const BoardRules::CellList& cells);
    static TileList GetTilesByType(Enums::TileType type);
    /// Null for a loose tile.
    static GridCell* GetCell(const Tile& tile);
    /// Takes the tile out of the cell that it was in.
    static void SetCell(GridCell& cell, Ref<Tile> tile);
    /// A loose tile, made new; absent if there is none.
    static Ref<Tile> GetNewTile();

    /// The board as the rules see it.
    static BoardRules::Board Snapshot();
    /// Makes the tiles follow what the rules did to a snapshot of the full board. None of them moves on the screen.
    static void Apply(const BoardRules::Board& board);

private:
    void BuildCell(int row, int column, Ref<Tile> tile);
};
