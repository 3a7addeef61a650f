/*
 * Turns presses into swaps, either by tapping a tile and then its neighbour or by dragging a tile.
 * Update passes each press to Press and, while Selecting is set, follows it with CheckForSwipe
 * until Release. Both ways end in SwapTileMove, which clears the selection and hands the move to
 * GameManager. SelectedTile outlives a first tap, so that a second one can complete the swap.
 */
#include "battle/board/SelectionManager.h"

#include "battle/board/GameManager.h"
#include "battle/board/rules/Swipe.h"
#include "battle/hud/UI_PausePopup.h"
#include "data/ScreenUtil.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(SelectionManager);

bool SelectionManager::SelectionIsBlocked() {
    return GameManager::IsAnimating() || GameManager::AnimatingTileMove ||
           GameManager::GameplayState() != Enums::GameplayState::Ready;
}

void SelectionManager::Update() {
    // A blocked frame changes nothing, so a selection survives it and is taken up again
    // afterwards.
    if (UI_PausePopup::IsOn || SelectionIsBlocked() || !GameManager::GameHasStarted) return;
    if (Selecting) {
        // A release that came while the board was busy counts as well: a drag would be measured from a stale press.
        if (!PressUtil::GetPress())
            Release();
        else
            CheckForSwipe();
    } else if (PressUtil::GetPressDown()) {
        Press();
    }
}

/// Pressing the selected tile again measures a drag from this press, not the first: a second tap elsewhere on the
/// same tile lets it go rather than swapping it.
void SelectionManager::Press() {
    const Ref<Tile> tile = GetCurrentTile();
    if (!tile || !tile->Selectable()) return;
    if (SelectedTile && SelectedTile != tile)
        TryTileSwap(tile);
    else
        SelectTile(tile);
}

void SelectionManager::Release() {
    // The first tap on a tile leaves it selected. The second finds TileAlreadySelected set and
    // lets it go, as does letting go outside the tile.
    if (SelectedTile && (TileAlreadySelected || !SelectedTile->IsHoveredOver())) return CancelSelection();
    TileAlreadySelected = true;
    Selecting = false;
}

void SelectionManager::SelectTile(Ref<Tile> tile) {
    SelectedTile = tile;
    SelectedTile->SetState(SelectionState::Selected);
    ClickPos = PressUtil::PressPosition();
    Selecting = true;
}

void SelectionManager::CancelSelection() {
    if (SelectedTile) SelectedTile->SetState(SelectionState::Normal);
    SelectedTile = nullptr;
    Selecting = TileAlreadySelected = false;
}

void SelectionManager::TryTileSwap(Ref<Tile> tile) {
    // A tile that the selected one can't swap with becomes the new selection instead.
    const SelectionMoves move = BoardRules::DirectionBetween(SelectedTile->BoardIndex(), tile->BoardIndex());
    if (SelectedTile->CanSwipe(move)) return SwapTileMove(move);
    // Also clears TileAlreadySelected, so the release of this press counts as the new tile's first
    // tap.
    CancelSelection();
    SelectTile(tile);
}

void SelectionManager::CheckForSwipe() {
    const Vec2 drag = PressUtil::PressPosition() - ClickPos;
    const std::optional<BoardRules::Swipe> swipe = BoardRules::Swipe::Read(drag, SwipeDistance);
    // The drag is still too short to read; the next frame measures it again from the same
    // ClickPos.
    if (!swipe) return;

    const SelectionMoves move = swipe->Choose(Grid::Snapshot(), SelectedTile->BoardIndex(), UserProfile::IsDiagonals());
    // A drag that can't be played drops the selection, so the rest of it is ignored until a new
    // press.
    if (!SelectedTile->CanSwipe(move)) return CancelSelection();
    if (DEBUG_IT)
        Log::Info(fmt::format("-> absX: {:.0f} - absY: {:.0f} swipeRatio: {} FinalDirection: {}", std::abs(drag.x),
                              std::abs(drag.y), swipe->straightness, ToString(move)));
    SwapTileMove(move);
}

void SelectionManager::SwapTileMove(SelectionMoves move) {
    // Kept in a local because CancelSelection clears SelectedTile before the move is played.
    const Ref<Tile> tile = SelectedTile;
    CancelSelection();
    GameManager::Instance->PlayTileMove(tile, move);
}

Ref<Tile> SelectionManager::GetCurrentTile() {
    for (const Ref<Tile>& tile : Grid::AllTiles())
        if (tile && tile->IsHoveredOver()) return tile;
    return {};
}
