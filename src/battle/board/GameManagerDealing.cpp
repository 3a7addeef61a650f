// Where tiles come from: the refill, the first board and the shuffle.

#include "battle/board/GameManager.h"

#include "app/StateManager.h"
#include "battle/board/rules/Dealing.h"
#include "battle/board/rules/Matches.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/fight/rules/LevelRules.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"

using Enums::SoundClips;
using Enums::TileType;

namespace {

// Counting starts at 1, so at most 999 passes run.
constexpr int kDealingPasses = 1000;
/// From this pass on, dealing no longer takes surplus hearts away.
constexpr int kPassesMindingHearts = 500;
// Passes 5, 10, 15 and so on roll all ordinary tiles again; the four between them replace only the
// offenders.
constexpr int kPassesPerFullRoll = 5;

int FirstBoardHeartCap() {
    const int heroes = std::ssize(StateManager::IsArenaBattle() ? UserProfile::ArenaDeck() : UserProfile::Deck());
    return Tuning::HeartStartMax().at(LevelRules::SizeRow(heroes));
}

// Only looks: unlike GetMatchedTiles, it neither marks the tiles nor writes anything back to the
// grid.
TileList TilesInRuns() {
    return Grid::TilesAt(BoardRules::FindRuns(Grid::Snapshot()));
}

void RollOrdinaryTiles() {
    for (const Ref<Tile>& tile : Grid::AllTiles())
        if (tile->Specialty() == Enums::TileSpecialties::Standard) tile->SetTileType(TileType::Randomize);
}

// Later cells fly longer, which staggers the arrivals: cell 0 takes 0.1 s, cell 8 takes 0.2 s.
float ShuffleFlightSeconds(const Tile& tile) {
    return tile.BoardIndex() / 80.0f + 0.1f;
}

} // namespace

void GameManager::BringTilesDown() {
    LevelManager::ResetTileWeights();
    TileList newTiles;
    // A move without `from` calls for a new tile. The moves must empty a cell before they fill it,
    // because SetCell overwrites whatever the target still holds.
    for (const auto [from, to] : BoardRules::Gravity(Grid::Snapshot(), !GameHasStarted)) {
        const Ref<Tile> tile = from ? Grid::Cells[*from].Tile : Grid::GetNewTile();
        // Placing the tile at once also stops GetNewTile from returning it again for the next gap,
        // as it is no longer loose.
        Grid::SetCell(Grid::Cells[to], tile);
        from ? tile->Drop(false) : newTiles.push_back(tile);
    }
    // New tiles get their colours before they drop. Until the game has started they aren't rolled
    // here, and CleanFirstBoard's passes deal with runs instead.
    if (GameHasStarted) RollNewTiles(newTiles);
    for (const Ref<Tile>& tile : newTiles) tile->Drop(true);
}

/// The longer a turn's cascade, the more often new tiles are rolled again to end it.
void GameManager::RollNewTiles(const TileList& newTiles) {
    // A modifier of 2 allows three rolls. The last one stands even if it makes a run, so a cascade
    // can still go on.
    for (int rerolls = Tuning::GetBadLuckModifier(MatchCount); rerolls >= 0; --rerolls) {
        for (const Ref<Tile>& tile : newTiles) tile->SetTileType(TileType::Randomize);
        // Only a run that contains a new tile causes another roll; runs made purely of fallen
        // tiles are left to be claimed.
        if (std::ranges::find_first_of(newTiles, TilesInRuns()) == newTiles.end()) return;
        if (rerolls > 0) LevelManager::ResetTileWeights();
    }
}

// Goes through TilesList rather than the cells, so loose tiles are refreshed too. The zeroed
// counter lets PlaySwap compare its matches with a fresh board.
void GameManager::RenewBoard() {
    for (const Ref<Tile>& tile : Grid::TilesList) tile->Refresh();
    MatchedTilesCounter = 0;
}

void GameManager::CleanFirstBoard() {
    const int heartCap = FirstBoardHeartCap();
    const auto needsWork = [heartCap] {
        return std::ssize(Grid::GetTilesByType(TileType::Pink)) > heartCap ||
               !BoardRules::IsPlayable(Grid::Snapshot(), UserProfile::IsDiagonals());
    };

    int pass = 1;
    for (; pass < kDealingPasses && needsWork(); ++pass) {
        LevelManager::ResetTileWeights();
        // From kPassesMindingHearts on, the cap passed is kCells, which no number of hearts can
        // exceed. `needsWork` still tests the real cap, so surplus hearts keep the loop going and
        // only full rolls can then reduce them.
        if (pass % kPassesPerFullRoll == 0)
            RollOrdinaryTiles();
        else
            RedealOffenders(pass < kPassesMindingHearts ? heartCap : BoardRules::kCells);
    }
    if (pass >= kPassesMindingHearts) Core::LogWarning("SAFETY REACHED: ", pass);
    EnsurePlayable();
    RenewBoard();
}

/// Rolls the hearts beyond the cap again, and replaces the tiles that stand in runs.
void GameManager::RedealOffenders(int heartCap) {
    // The list isn't read again, so a heart that rolls pink once more is left for the next pass.
    // With six hearts and a cap of four, two are rolled.
    for (TileList hearts = Grid::GetTilesByType(TileType::Pink); std::ssize(hearts) > heartCap;) {
        const Ref<Tile> heart = Random::Pick(hearts);
        heart->SetTileType(TileType::Randomize);
        std::erase(hearts, heart);
    }
    // Runs are looked for after the hearts, so one that a new colour has just formed is replaced
    // in the same pass.
    for (const Ref<Tile>& tile : TilesInRuns()) tile->DisableTile();
    BringTilesDown();
}

// Works on a snapshot and writes it back, using only the colours that have an entry in
// TileWeights.
void GameManager::EnsurePlayable() {
    std::vector<TileType> colours;
    for (const auto& [colour, weight] : LevelManager::TileWeights) colours.push_back(colour);
    BoardRules::Board board = Grid::Snapshot();
    BoardRules::MakePlayable(board, colours, UserProfile::IsDiagonals());
    Grid::Apply(board);
}

Sequence GameManager::ShuffleBoard() {
    // Any state but Ready blocks selection, so the player can't touch tiles that are in flight.
    SetGameplayState(Enums::GameplayState::Shuffling);
    CinematicManager::Instance->ShowShuffleBoard(true);
    PlaySfx(SoundClips::SlideSoftReverse);
    PlaySfx(SoundClips::TileEntrance);
    for (const Ref<Tile>& tile : Grid::AllTiles())
        if (tile->IsMoveable())
            MoveToWorld(tile, CinematicManager::ShufflePos, ShuffleFlightSeconds(*tile)).Ease(Ease::InQuint);

    // The tiles trade cells here without moving on the screen. The slide below then carries each
    // one to its new cell, so it must come after this.
    co_await ShuffleBoardTiles();
    SetGameplayState(Enums::GameplayState::OnHold);

    PlaySfx(SoundClips::TileEntrance);
    for (const Ref<Tile>& tile : Grid::AllTiles()) tile->SlideToCell(ShuffleFlightSeconds(*tile)).Ease(Ease::OutExpo);
    CinematicManager::Instance->ShowShuffleBoard(false);
    co_await Seconds(0.5f);
    CheckForSuggestion(true);
    // Ready comes last, once the tiles have had half a second to slide back.
    SetGameplayState(Enums::GameplayState::Ready);
}

Sequence GameManager::ShuffleBoardTiles() {
    co_await Seconds(0.8f);
    BoardRules::Board board = Grid::Snapshot();
    BoardRules::Shuffle(board, UserProfile::IsDiagonals());
    Grid::Apply(board);
    EnsurePlayable();
    co_await Seconds(1.8f);
}
