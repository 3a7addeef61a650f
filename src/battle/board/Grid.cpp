/*
 * Builds the board and keeps track of which cell holds which tile, both for the code that moves
 * tiles and for rules that work on plain data. Init enters the same tiles in Cells and TilesList;
 * later changes touch only the cells, so TilesList still knows the loose ones. Snapshot gives each
 * piece its cell of origin, the rules rearrange the pieces, and Apply follows the origins to hand
 * the tiles out again. The cells must therefore not change between a Snapshot and its Apply.
 */
#include "battle/board/Grid.h"

#include "data/Core.h"

REGISTER_COMPONENT(Grid);

namespace {

constexpr int kClickableSize = 89;

} // namespace

void Grid::Init() {
    Cells = {};
    TilesList.clear();
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridCols; ++column)
            BuildCell(row, column, Layout::Instantiate(Layout::Named<"Prefabs/Tile">, this)->Require<Tile>());
}

void Grid::BuildCell(int row, int column, Ref<Tile> tile) {
    Node& node = tile->GetNode();
    node.name = fmt::format("Tile_{}_{}", row, column);
    node.position = Vec2(column, row) * TileSize;

    const Vec2 onScreen = node.ScreenPosition() - Screen::Bounds().min;
    // Cells are numbered row by row, so row 2, column 1 is 1 + 2 * GridCols. The positions are
    // taken once, here, and don't follow the node later.
    Cells[column + row * GridCols] = {.Row = row,
                                      .Column = column,
                                      .Position = node.WorldPosition(),
                                      .localPosition = node.position,
                                      .ClickArea = Rect::Around(onScreen, {kClickableSize, kClickableSize}),
                                      .Tile = tile};
    TilesList.push_back(tile);
    tile->SetTileType(Enums::TileType::Randomize);
    tile->DropSlotBG();
}

TileList Grid::AllTiles() {
    TileList tiles;
    for (const GridCell& cell : Cells) tiles.push_back(cell.Tile);
    return tiles;
}

TileList Grid::TilesAt(const BoardRules::CellList& cells) {
    TileList tiles;
    for (const int cell : cells) tiles.push_back(Cells[cell].Tile);
    return tiles;
}

TileList Grid::GetTilesByType(Enums::TileType type) {
    TileList tiles = AllTiles();
    // Cells can be empty during a refill, so absent tiles are dropped before their type is read.
    std::erase_if(tiles, [type](const Ref<Tile>& tile) { return !tile || tile->TileType != type; });
    return tiles;
}

GridCell* Grid::GetCell(const Tile& tile) {
    for (GridCell& cell : Cells)
        if (cell.Tile == &tile) return &cell;
    return nullptr;
}

void Grid::SetCell(GridCell& cell, Ref<Tile> tile) {
    // Emptying comes first, so that a tile set into the cell it already holds stays there.
    if (GridCell* former = GetCell(*tile)) former->EmptyCell();
    cell.Tile = tile;
}

Ref<Tile> Grid::GetNewTile() {
    // Takes the first loose tile in TilesList. It stays loose until the caller puts it in a cell.
    for (const Ref<Tile>& tile : TilesList) {
        if (!tile->IsLoose()) continue;
        tile->Init();
        return tile;
    }
    Core::LogWarning("LOOSE TILE IS NOWHERE TO BE FOUND");
    return {};
}

BoardRules::Board Grid::Snapshot() {
    BoardRules::Board board;
    for (int i = 0; i < BoardRules::kCells; ++i) {
        // An empty cell keeps the default piece, yet still gets its origin.
        if (Cells[i].Tile) board[i] = Cells[i].Tile->AsPiece();
        board[i].origin = i;
    }
    return board;
}

void Grid::Apply(const BoardRules::Board& board) {
    // The loop overwrites Cells as it goes. If cells 0 and 1 trade tiles, cell 1 needs the one
    // that cell 0 has already lost, and finds it in this copy.
    const TileList before = AllTiles();
    for (int i = 0; i < BoardRules::kCells; ++i) {
        const Ref<Tile> tile = before[board[i].origin];
        Cells[i].Tile = tile;
        tile->Become(board[i].colour, board[i].kind);
    }
}
