#pragma once

#include "app/popups/PoolingHelper.h"
#include "battle/board/Grid.h"

/// The battle's board controller: it deals the board, plays swaps, resolves their matches, refills and shuffles, and
/// says when the player may move. It must start after everything else in its scene.
class GameManager : public PoolingHelper {
public:
    /// One possible move: the tile in cell `Index`, moved that way.
    struct MatchData {
        int Index = 0;
        SelectionMoves Direction = SelectionMoves::None;
        Ref<::Tile> Tile;
    };

    static inline Ref<GameManager> Instance;
    /// False until the last tile has begun its intro.
    static inline bool GameHasStarted = false;
    /// A swap is playing, which holds the fuse and the player.
    static inline bool AnimatingTileMove = false;
    /// The tiles that this move's swaps have matched.
    static inline int MatchedTilesCounter = 0;
    /// This move's swaps that matched.
    static inline int MatchIndex = 0;
    /// The groups claimed in this turn, cascades and explosions included.
    static inline int MatchCount = 0;
    /// Claimed power tiles, in the order in which they will explode.
    static inline TileList ExplodingTiles;
    static inline std::vector<MatchData> AllPossibleMatches;

    // Running board animations, each of which holds a count through `Busy`.
    static inline int BringingDownCounter = 0;
    static inline int ClaimingTileCounter = 0;
    static inline int AnimatingBoardCounter = 0;
    static bool IsAnimating() { return BringingDownCounter + ClaimingTileCounter + AnimatingBoardCounter != 0; }

    static Enums::GameplayState GameplayState() { return _gameplaystate; }
    /// Tutorial holds against every other state until Reset, which stands for Ready.
    static void SetGameplayState(Enums::GameplayState state);
    /// Hands the board back to the player once it is still.
    void MakeBoardAvailable();

    /// Swaps the tile with its neighbour. Ignored while another swap plays.
    void PlayTileMove(Ref<Tile> tile1, SelectionMoves move) { Run(PlaySwap(tile1, move)); }
    static void UpdateAllPossibleMatches(bool fullSearch);
    static bool IsMatchingPossible();

    /// Starts the wait for a hint, if the player wants hints; `reset` begins a running wait again.
    void CheckForSuggestion(bool reset);
    /// Points at that move, or at any possible one.
    void ShowSuggestion(std::optional<MatchData> match = {});
    void CancelSuggestion();
    void TurnOffSuggestion() { SuggestionWidget->SetActive(false); }

    void GrayOutBoard(float brightness, float seconds);
    void ParalyzeTiles(Enums::TileType type, bool state);
    void ToggleBridges(bool on);
    void ExplodeMatchParticles(Ref<Tile> tile, int amount);
    /// Any tile, or an ordinary one of that colour (Randomize: of any) if there is one.
    Ref<Tile> GetRandomTile(bool any, Enums::TileType type);
    /// Turns up to `amount` random ordinary tiles into that colour.
    void TransformSkillTiles(Enums::TileType type, int amount);
    /// Takes every tile off the board.
    void ResetBoard();
    /// In world units.
    static Vec2 MatchesAvaragePosition(const TileList& group);

    // The parents of the battle's popups, of a shop opened from one, and of the logo shown on leaving.
    const Ref<Node> PopupNest = Child("PopupNest");
    const Ref<Node> StoreNest = Child("StoreNest");
    const Ref<Node> TopNest = Child("TopNest");

    Sequence ShuffleBoard();

private:
    void Wake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void Setup();
    void ModifyGrid();
    Sequence StartUp();
    Sequence PlayBoardIntro();
    Sequence ReturnBoard();
    void OnGamePlayStart() { Run(StartUp()); }
    void OnWaveStart();
    void OnTimerFinish();
    void OnMoveFinish();

    // Swaps and hints.
    Sequence PlaySwap(Ref<Tile> tile1, SelectionMoves move);
    void AcceptMatch(const TileList& matched);
    /// The tiles that stand in runs, which it marks as matched.
    static TileList GetMatchedTiles();
    static void MatchTiles(const TileList& tiles);
    Sequence WaitToSuggest();

    // Claims.
    Sequence ClaimTiles();
    Sequence ClaimMatches(TileList matched);
    Sequence ClaimExplodingTiles();
    Sequence ClaimGroup(TileList group, Enums::TileType colour, bool explosion);
    void CheckForInfectionsNearby(const TileList& group);
    void CountGroup();
    Sequence Refill();

    // Dealing.
    void BringTilesDown();
    void RollNewTiles(const TileList& newTiles);
    void RenewBoard();
    void CleanFirstBoard();
    void RedealOffenders(int heartCap);
    void EnsurePlayable();
    Sequence ShuffleBoardTiles();

    static inline Enums::GameplayState _gameplaystate = Enums::GameplayState::OnHold;

    // Elsewhere in the scene.
    Ref<Grid> grid;
    Ref<Node> SuggestionWidget;
    Ref<Node> SuggestionRotator;
    Ref<Sprite> SuggestionArrow;
    Ref<Sprite> SuggestionGlow;

    SequenceHandle mba;
    SequenceHandle _suggestion;
    /// The wait for a hint, from 0 to 1.
    float suggT = 0;
};
