// What follows the fuse: groups are claimed, the board refills, and power tiles explode, until nothing is left to do.

#include "battle/board/GameManager.h"

#include "battle/board/SelectionManager.h"
#include "battle/board/rules/Matches.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "battle/hud/UI_ComboCounter.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"

using Enums::SoundClips;
using Enums::TileType;
using Kind = Enums::TileSpecialties;

namespace {

// Reads each tile's current cell, so it must run while the tiles still stand on the board.
BoardRules::CellList CellsOf(const TileList& tiles) {
    BoardRules::CellList cells;
    for (const Ref<Tile>& tile : tiles) cells.push_back(tile->BoardIndex());
    return cells;
}

/// The tile that the latest swap displaced; failing that, the last.
Ref<Tile> highestTile(const TileList& group) {
    // max_element keeps the first of equals, so walking backwards makes the last tile win a tie:
    // for MatchIndex values 0, 2, 2, 0 it returns the third tile. The group must not be empty, as
    // the result is dereferenced.
    return *std::max_element(group.rbegin(), group.rend(),
                             [](const Ref<Tile>& a, const Ref<Tile>& b) { return a->MatchIndex < b->MatchIndex; });
}

} // namespace

Sequence GameManager::ClaimTiles() {
    SelectionManager::Instance->CancelSelection();
    TileList matched = GetMatchedTiles();
    if (matched.empty()) Log::Error("NO MATCHES BUG");
    do {
        // Matches go before explosions. A bomb goes off only in a round that found no runs, one
        // bomb per round, and the cascade that its refill starts is claimed before the next bomb.
        co_await (matched.empty() && !ExplodingTiles.empty() ? ClaimExplodingTiles() : ClaimMatches(matched));
        co_await Refill();
        matched = GetMatchedTiles();
    } while (!matched.empty() || !ExplodingTiles.empty());
    CinematicManager::Instance->StartCinematicCoroutine(MatchCount);
}

Sequence GameManager::ClaimMatches(TileList matched) {
    MatchTiles(matched);
    std::vector<TileList> groups;
    // The groups become lists of tiles before the first claim, so the waits between claims can't
    // change which tiles a later group holds.
    for (const BoardRules::CellList& cells : BoardRules::GetListOfMatches(Grid::Snapshot(), CellsOf(matched)))
        groups.push_back(Grid::TilesAt(cells));

    for (int i = 0; i < std::ssize(groups); ++i) {
        // The pause grows with each group: the second waits the minimum plus two increments, the
        // third the minimum plus three.
        if (i > 0) co_await Seconds(Tuning::WaitBetweenMatchesMin + (i + 1) * Tuning::WaitBetweenMatchesIncremental);
        co_await ClaimGroup(groups[i], groups[i].front()->TileType, false);
    }
}

Sequence GameManager::ClaimExplodingTiles() {
    const Ref<Tile> bomb = ExplodingTiles.front();
    // ClaimTiles loops until this list is empty, so a bomb left in it would explode again.
    std::erase(ExplodingTiles, bomb);
    // The cross is read while the bomb still has a cell to measure from. A multiplier of 3 passes
    // 2.
    const TileList cross = Grid::TilesAt(BoardRules::Cross(bomb->BoardIndex(), bomb->Multiplier() - 1));
    bomb->ExplodeTile();
    PlaySfx(SoundClips::TileExplosion);
    co_await NextFrame();
    co_await Until([] { return ClaimingTileCounter == 0; });

    // Only Standard tiles take the bomb's colour. Locked ones become Standard in MatchTiles, after
    // this loop, and so keep their own.
    for (const Ref<Tile>& tile : cross)
        if (tile->Specialty() == Kind::Standard) tile->SetTileType(bomb->TileType);
    MatchTiles(cross);
    co_await ClaimGroup(cross, bomb->TileType, true);
}

// Starts the claims without waiting for them to end; Refill does that through ClaimingTileCounter.
// Groups of one round can therefore overlap.
Sequence GameManager::ClaimGroup(TileList group, TileType colour, bool explosion) {
    const int size = static_cast<int>(group.size());
    const bool unlocked = LevelManager::IsTileUnlocked(colour);
    // Without a target the tiles simply fade. That is the case for explosions, for locked colours
    // and for sizes that aren't special.
    const Ref<Tile> target = !explosion && unlocked && BoardRules::IsMatchSpecial(size) ? highestTile(group) : nullptr;
    CheckForInfectionsNearby(group);
    if (size >= Tuning::AttackAllRequirement) BattleStatsProfile::AddToAttackAll(colour);
    co_await NextFrame();
    co_await Until([] { return Enemy::EnemyAnimationCounter == 0; });

    for (int place = 0; place < size; ++place) {
        const Ref<Tile> tile = group[place];
        // An obstacle in an explosion's cross has just been dissolved.
        if (tile->IsLoose()) continue;

        // Tiles of an unlocked colour leave one after another (0, 1, 2 and so on), those of a
        // locked colour all at once.
        const int delay = unlocked ? place : 0;
        // Raised per tile, so four pink tiles heal four times.
        if (tile->TileType == TileType::Pink) Events::Instance->BATTLE_HEAL_MATCH(BattleStatsProfile::TeamRecovery);
        if (tile->Specialty() == Kind::Power)
            tile->ClaimSkillTile(delay);
        else if (target)
            tile->ClaimTileGathering(tile == target ? BoardRules::CalculatePower(size) : 0, target->Position(), delay);
        else
            tile->FadeTile(delay);
    }
    CountGroup();
}

void GameManager::CheckForInfectionsNearby(const TileList& group) {
    for (const Ref<Tile>& tile : Grid::TilesAt(BoardRules::InfectionsNear(Grid::Snapshot(), CellsOf(group))))
        tile->DesinfectTile();
}

void GameManager::CountGroup() {
    ++MatchCount;
    // The pitch climbs with the cascade: the third group plays at 0.9 + 3 / 15 = 1.1.
    SoundManager::Instance->PlayPitchedSfx(SoundClips::MatchNew, 0.9f + MatchCount / 15.0f, true);
    if (MatchCount >= 2) LevelManager::Instance->ComboCounter->ShowCombo();
}

// Cells are filled only after the claims have ended, and the tiles are renewed only after they
// have landed. ClaimTiles looks for new runs after that.
Sequence GameManager::Refill() {
    co_await Until([] { return ClaimingTileCounter == 0; });
    BringTilesDown();
    co_await Until([] { return BringingDownCounter == 0; });
    PlaySfx(SoundClips::TileFall);
    RenewBoard();
}
