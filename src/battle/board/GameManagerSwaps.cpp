// The swaps of a move, and the hint that points at one.

#include "battle/board/GameManager.h"

#include "battle/board/SelectionManager.h"
#include "battle/board/rules/Matches.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"

using Enums::SoundClips;

namespace {

constexpr float kSwapSeconds = 0.15f;
/// Puts every layer of a tile above those of the others.
constexpr int kLiftedDepth = 5;

/// The first tile passes in front. The tween is its own.
Tween SlideBoth(Ref<Tile> front, Ref<Tile> back) {
    front->GetNode().depth = kLiftedDepth;
    // Both slides last equally long, so waiting for the front tile's tween covers the back tile as
    // well.
    back->SlideToCell(kSwapSeconds);
    return front->SlideToCell(kSwapSeconds).OnComplete(front.Get(), [front] { front->GetNode().depth = 0; });
}

} // namespace

// The swap is made in the cells first and judged there; the slide only shows it. Afterwards it is
// accepted, left standing or undone.
Sequence GameManager::PlaySwap(Ref<Tile> tile1, SelectionMoves move) {
    // Nothing is awaited between this test and setting the flag, so two swaps can't both get
    // through.
    if (AnimatingTileMove) co_return;
    const Ref<Tile> tile2 = tile1->GetTileByMove(move);
    if (!tile2) co_return Log::Warning("SWAPTILE NOT FOUND");

    AnimatingTileMove = true;
    tile1->SwapTile(*tile2);
    const TileList matched = GetMatchedTiles();
    // GetMatchedTiles returns all runs on the board, those of earlier swaps included. With 3 tiles
    // matched before, a total of 6 adds a match, while 3 again does not, even if the runs have
    // changed.
    const bool addsMatch = std::ssize(matched) > MatchedTilesCounter;
    if (addsMatch) {
        // The displaced tile gets the number, which highestTile later uses to choose where a
        // special group gathers.
        tile2->MatchIndex = ++MatchIndex;
        Events::Instance->BATTLE_START_MOVE();
    }
    co_await SlideBoth(tile1, tile2);
    PlaySfx(SoundClips::TileMove);

    if (addsMatch) {
        AcceptMatch(matched);
    } else {
        // Once something has matched, a swap that adds nothing stays, and ends the move.
        PlaySfx(SoundClips::TileMatch);
        if (MatchedTilesCounter == 0) {
            PlaySfx(SoundClips::Error);
            // Swapping the same pair again restores the cells, so the slide that follows leads
            // both tiles home.
            tile1->SwapTile(*tile2);
            SlideBoth(tile1, tile2);
            // Slightly longer than the slide, so both tiles are at rest before AnimatingTileMove
            // lets the next swap in.
            co_await Seconds(kSwapSeconds + 0.01f);
        }
        SelectionManager::Instance->CancelSelection();
        CheckForSuggestion(true);
        if (Events::MoveInProgress) Events::Instance->BATTLE_CANCEL_TIMER();
    }
    AnimatingTileMove = false;
}

void GameManager::AcceptMatch(const TileList& matched) {
    Events::Instance->BATTLE_PLAYER_MATCH();
    // Set rather than added to, because `matched` already contains the tiles of earlier swaps.
    MatchedTilesCounter = static_cast<int>(matched.size());
    MatchTiles(matched);
    CancelSuggestion();
    SoundManager::Instance->PlayPitchedSfx(SoundClips::Fuse, 1);
    // Each match of the move sounds higher: 1.15 for the first, 1.4 for the second.
    SoundManager::Instance->PlayPitchedSfx(SoundClips::Match2, 0.9f + 0.25f * MatchIndex);
}

// The board must be full, since Apply writes to the tile of every cell. The settled snapshot is
// applied before the tiles are marked.
TileList GameManager::GetMatchedTiles() {
    BoardRules::Board board = Grid::Snapshot();
    const TileList matched = Grid::TilesAt(BoardRules::SettleRuns(board));
    Grid::Apply(board);
    for (const Ref<Tile>& tile : matched) tile->Matched = true;
    return matched;
}

void GameManager::MatchTiles(const TileList& tiles) {
    for (const Ref<Tile>& tile : tiles) {
        tile->ToggleBridge(true);
        // Tiles matched earlier come through here again with each further match and once more when
        // claimed; this keeps their shake from restarting.
        if (!tile->Shaking) {
            tile->Highlight();
            tile->ShakeTile();
        }
        if (tile->Specialty() == Enums::TileSpecialties::Locked) {
            tile->SetSpecialty(Enums::TileSpecialties::Standard);
            tile->PlayUnlockFXs();
        }
    }
}

void GameManager::UpdateAllPossibleMatches(bool fullSearch) {
    AllPossibleMatches.clear();
    // Each move also keeps its tile, which is the one in that cell at the time of the search. The
    // list goes stale as soon as the board changes.
    for (const auto [cell, direction] :
         BoardRules::PossibleMoves(Grid::Snapshot(), UserProfile::IsDiagonals(), fullSearch))
        AllPossibleMatches.push_back({cell, direction, Grid::Cells[cell].Tile});
}

bool GameManager::IsMatchingPossible() {
    UpdateAllPossibleMatches(false);
    return !AllPossibleMatches.empty();
}

// Without `reset` a running wait is left alone. If the option has been turned off, a running wait
// or a visible hint is cancelled.
void GameManager::CheckForSuggestion(bool reset) {
    if (!BoolPrefs::GetBool("suggestion_option", true)) {
        if (_suggestion.IsRunning()) CancelSuggestion();
    } else if (!_suggestion.IsRunning()) {
        _suggestion = Run(WaitToSuggest());
    } else if (reset) {
        // Rewinds the loop in WaitToSuggest. Once the hint is showing, that loop is over and this
        // has no effect.
        suggT = 0;
    }
}

Sequence GameManager::WaitToSuggest() {
    // The progress is a share of SuggestionTimer: with a timer of 5 s, it stands at 0.5 after 2.5
    // s.
    for (suggT = 0; suggT <= 1; suggT += Time::Delta / Tuning::SuggestionTimer) co_await NextFrame();
    // If the board is busy at this moment, the wait ends without a hint, and CheckForSuggestion
    // has to start another.
    if (SelectionManager::SelectionIsBlocked()) co_return;

    ShowSuggestion();
    co_await Until(SelectionManager::SelectionIsBlocked);
    // Stops a fade-in that may still be running, which would otherwise work against the fade-out.
    Tweens::Kill(SuggestionWidget);
    co_await FadeTo(SuggestionWidget, 0, 0.1f);
    TurnOffSuggestion();
}

void GameManager::ShowSuggestion(std::optional<MatchData> match) {
    // Searches again in full, as IsMatchingPossible may have left the result of its shorter search
    // in the list.
    UpdateAllPossibleMatches(true);
    if (AllPossibleMatches.empty()) return;
    if (!match) match = Random::Pick(AllPossibleMatches);
    const Vec2 way = BoardRules::Displacement(match->Direction);
    if (way == Vec2()) return;

    const Enums::TileType colour = match->Tile->TileType;
    // atan2 gives radians and the node turns in degrees: (1, 0) becomes 0, (0, 1) becomes 90.
    SuggestionRotator->rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    SuggestionArrow->color = (ColorList::GetHighlightColor(colour) + Color::White) / 2;
    SuggestionGlow->color = ColorList::GetFontColor(colour);
    SuggestionWidget->position = match->Tile->Cell()->localPosition;
    SuggestionWidget->SetActive(true);
    Tweens::Complete(SuggestionWidget);
    Fade(SuggestionWidget, 0, 1, 0.5f);
}

void GameManager::CancelSuggestion() {
    // Completing comes before the alpha is set, because a fade-in jumps to its end value of 1 when
    // completed.
    Tweens::Complete(SuggestionWidget);
    SuggestionWidget->SetAlpha(0);
    _suggestion.Stop();
}
