/*
 * Runs the life of the battle board: it resets shared state, builds the grid, plays the intro, and
 * decides when the player may move. The gameplay state is the gate. A finished timer puts it on
 * hold, and MakeBoardAvailable opens it again once the animations have come to rest. A tutorial
 * can keep hold of that state until it is explicitly reset. The rest are helpers with which skills
 * and effects pick, recolour, dim or disable tiles.
 */
#include "battle/board/GameManager.h"

#include "arena/UI_ArenaResultsPopup.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/Hero.h"
#include "battle/fight/UI_RevivePopup.h"
#include "battle/hud/BattleStatsProfile.h"
#include "battle/hud/UI_PausePopup.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"
#include "tutorial/Tutorial.h"

REGISTER_COMPONENT(GameManager);

using Enums::SoundClips;
using Enums::TileType;
using State = Enums::GameplayState;

namespace {

// The board comes back no sooner than this after it was asked for, and after it has come to rest.
constexpr float kDelayAfterRequest = 0.3f;
constexpr float kDelayAfterRest = 0.05f;

// Leaves out special tiles and those with a multiplier, so that skills do not pick or overwrite
// them. The wanted predicate then judges the colour.
TileList OrdinaryTiles(const auto& wanted) {
    TileList tiles = Grid::AllTiles();
    std::erase_if(tiles, [&](const Ref<Tile>& tile) {
        return tile->Specialty() != Enums::TileSpecialties::Standard || tile->Multiplier() > 1 ||
               !wanted(tile->TileType);
    });
    return tiles;
}

} // namespace

void GameManager::Wake() {
    Instance = this;
    grid = Scenes::Find<Grid>("Board/Grid");
    SuggestionWidget = grid->GetNode().Child("SuggestionWidget");
    SuggestionRotator = SuggestionWidget->Child("SuggestionRotator");
    SuggestionArrow = SuggestionWidget->Child<Sprite>("SuggestionArrow");
    SuggestionGlow = SuggestionWidget->Child<Sprite>("SuggestionGlow");
}

void GameManager::Start() {
    // Setup subscribes to the events and the grid is filled before the battle is announced, so
    // handlers of that event find both in place.
    Setup();
    grid->Init();
    ModifyGrid();
    Events::Instance->BATTLE_START_GAMEPLAY();
}

void GameManager::Setup() {
    UI_RevivePopup::RevivedCount = 0;
    Hero::SkillKill = false;
    ExplodingTiles.clear();
    // GameHasStarted is static and would still be true from an earlier battle, which would let
    // ReturnBoard open the board before the intro.
    GameHasStarted = AnimatingTileMove = false;
    MatchedTilesCounter = MatchCount = MatchIndex = 0;
    BringingDownCounter = ClaimingTileCounter = AnimatingBoardCounter = 0;
    // Past the setter: a tutorial that was cut short must not hold this battle's board.
    _gameplaystate = State::OnHold;

    Events::Instance->On_Timer_Finish.Subscribe(this, &GameManager::OnTimerFinish);
    Events::Instance->On_Move_Finish.Subscribe(this, &GameManager::OnMoveFinish);
    Events::Instance->On_Gameplay_Start.Subscribe(this, &GameManager::OnGamePlayStart);
    Events::Instance->On_Wave_Start.Subscribe(this, &GameManager::OnWaveStart);

    if (UserProfile::IsDiagonals()) SuggestionGlow->ShowAtNativeSize(SuggestionGlow->SpriteName() + "_diagonal");
}

void GameManager::ModifyGrid() {
    const LevelPtr level = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex);
    // Without level data the grid type falls back to 0.
    const BoardRules::Obstacles obstacles = BoardRules::ObstaclesOf(level ? level->GridType : 0);
    for (const Ref<Tile>& tile : Grid::TilesAt(obstacles.cells)) tile->Become(TileType::Brick, obstacles.kind);
}

Sequence GameManager::StartUp() {
    co_await NextFrame();
    CleanFirstBoard();
    co_await NextFrame();
    // Not awaited: the intro and the wait below run side by side, and ReturnBoard holds the board
    // back until GameHasStarted is set.
    Run(PlayBoardIntro());
    co_await Seconds(1.5f);

    PlaySfx(SoundClips::Slide);
    MakeBoardAvailable();
    Events::Instance->BATTLE_START_WAVE();
    co_await Seconds(0.2f);
    PlaySfx(SoundClips::TileEntrance);
}

Sequence GameManager::PlayBoardIntro() {
    co_await Seconds(Tuning::AnimBoardTilesDelay);
    for (const Ref<Tile>& tile : Grid::AllTiles()) {
        tile->AnimateTileIntro();
        // One tile starts per frame, so the intro's length grows with the number of tiles. The
        // flag below is set when the last tile has started, not when it has landed.
        co_await NextFrame();
    }
    GameHasStarted = true;
}

// Tutorial is sticky: a request for Ready or OnHold is ignored while it lasts, and only Reset
// leads out of it, to Ready. ReturnBoard can therefore finish during a lesson without ending it.
void GameManager::SetGameplayState(State state) {
    if (state == State::Reset)
        _gameplaystate = State::Ready;
    else if (_gameplaystate != State::Tutorial)
        _gameplaystate = state;
}

void GameManager::MakeBoardAvailable() {
    // Requests made while one is pending merge into it, and the delay counts from the first.
    if (!mba.IsRunning()) mba = Run(ReturnBoard());
}

Sequence GameManager::ReturnBoard() {
    // Noted before the wait, after which GameHasStarted is true in any case. The first opening of
    // the board skips the extra delay.
    const bool firsty = !GameHasStarted;
    const std::int64_t requested = Time::Frame();
    co_await NextFrame();
    co_await Until([] { return GameHasStarted && !IsAnimating(); });

    const float waited = (Time::Frame() - requested) * Time::Delta;
    // Tops the wait up to 0.3 seconds in all, but leaves at least 0.05 after the board has come to
    // rest: after 0.1 seconds another 0.2 follow, after 1 second just 0.05.
    if (!firsty) co_await Seconds(std::max(kDelayAfterRest, kDelayAfterRequest - waited));
    CheckForSuggestion(true);
    SetGameplayState(State::Ready);
}

void GameManager::OnTimerFinish() {
    // Closes the board before the claiming starts, so that no new move can begin meanwhile.
    SetGameplayState(State::OnHold);
    Run(ClaimTiles());
}

void GameManager::OnMoveFinish() {
    if (IsMatchingPossible())
        MakeBoardAvailable();
    else
        Run(ShuffleBoard());
    // Runs at once, as neither branch waits for its sequence to end.
    MatchIndex = MatchCount = 0;
}

/// A wave that a skill cleared ended no move, so nothing else gives the board back.
void GameManager::OnWaveStart() {
    if (!Hero::SkillKill) return;
    After(1, [this] {
        // Cleared inside the callback, so the flag still reads true during the second's delay.
        Hero::SkillKill = false;
        CinematicManager::Instance->HighlightAction(false);
        CinematicManager::Instance->GrayOutAllHeroes(false);
        MakeBoardAvailable();
    });
}

void GameManager::OnApplicationPause(bool paused) {
    const bool covered =
        UI_PausePopup::Instance || UI_ResultsPopup::Instance || UI_ArenaResultsPopup::Instance || UI_RevivePopup::IsOn;
    // The results of a won battle are on their way, and would bury the popup.
    const bool won = LevelManager::IsLevelBeat() && LevelManager::GetActiveEnemies().empty();
    // So would a lesson that holds the screen, also while it lets a skill play; and the back key waits for it.
    const bool taught = GameplayState() == State::Tutorial ||
                        (Tutorial::Instance && Tutorial::Instance->clickBlocker->collider.enabled);
    // Acts on the return to the app, not on leaving it: a call with paused set does nothing.
    if (paused || covered || won || taught) return;
    BattleStatsProfile::ForcePause = true;
    BattleStatsProfile::Instance->PauseGame();
}

void GameManager::GrayOutBoard(float brightness, float seconds) {
    for (const Ref<Tile>& tile : Grid::AllTiles())
        if (tile && !tile->Matched) tile->GrayOut(brightness, seconds);
}

void GameManager::ParalyzeTiles(TileType type, bool state) {
    for (const Ref<Tile>& tile : Grid::GetTilesByType(type)) tile->ParalyzeTile(state);
}

void GameManager::ToggleBridges(bool on) {
    for (const Ref<Tile>& tile : Grid::TilesList) tile->ToggleBridge(on);
}

void GameManager::ExplodeMatchParticles(Ref<Tile> tile, int amount) {
    if (!tile) return;
    CinematicManager::Instance->ShowPixelParticles(tile->Position(), ColorList::GetFontColor(tile->TileType), amount);
}

Ref<Tile> GameManager::GetRandomTile(bool any, TileType type) {
    if (!any) {
        const TileList candidates =
            OrdinaryTiles([type](TileType colour) { return type == TileType::Randomize || colour == type; });
        if (!candidates.empty()) return Random::Pick(candidates);
        Core::LogWarning("Random candidates PROBLEM!");
    }
    // Also the fallback when no ordinary tile fits, so the result can be a special tile or one of
    // another colour, even if a type was asked for.
    return Random::Pick(Grid::AllTiles());
}

void GameManager::TransformSkillTiles(TileType type, int amount) {
    TileList candidates = OrdinaryTiles([type](TileType colour) { return colour != type; });
    // Each pick leaves the candidates, so no tile is changed twice. If 5 are asked for and 3
    // qualify, 3 change; an amount of 0 or less changes none.
    for (; amount > 0 && !candidates.empty(); --amount) {
        const Ref<Tile> tile = Random::Pick(candidates);
        std::erase(candidates, tile);
        tile->SetTileType(type);
        tile->ShowSkillTransformation();
    }
}

void GameManager::ResetBoard() {
    for (const Ref<Tile>& tile : Grid::TilesList) tile->DisableTile();
    // Zeroed after the loop, so that the count ends at 0 whatever disabling the tiles did to it.
    MatchedTilesCounter = 0;
}

Vec2 GameManager::MatchesAvaragePosition(const TileList& group) {
    Vec2 mean;
    // Each position is divided before it is added: x values of 10 and 30 give 5 + 15 = 20. An
    // empty group never reaches the division and returns the initial vector.
    for (const Ref<Tile>& tile : group) mean += tile->Position() / group.size();
    return mean;
}
