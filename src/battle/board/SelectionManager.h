#pragma once

#include "battle/board/Tile.h"

/// Turns touches on the board into swaps: a tap on a tile and then on its neighbour, or a drag from a tile.
class SelectionManager : public Component {
public:
    static inline Ref<SelectionManager> Instance;

    /// The board is busy: the battle-wide test before any tap is acted on.
    static bool SelectionIsBlocked();

    void CancelSelection();

    /// The pointer went down on the selected tile and is still held.
    bool Selecting = false;
    Ref<Tile> SelectedTile;

private:
    void Wake() override { Instance = this; }
    void Update() override;

    void Press();
    void Release();
    void CheckForSwipe();
    void SelectTile(Ref<Tile> tile);
    void TryTileSwap(Ref<Tile> tile);
    void SwapTileMove(SelectionMoves move);
    static Ref<Tile> GetCurrentTile();

    /// Logs how each swipe was read.
    bool DEBUG_IT = Setting("trace", false);
    int SwipeDistance = Setting("swipeDistance", 28);
    Vec2 ClickPos;
    /// The tap that selected the tile is over, so the next one deselects it.
    bool TileAlreadySelected = false;
};
