// Playing on the board, arranging it, and how it stands.

#include "BattlePlayer.h"
#include "Command.h"
#include "Player.h"
#include "battle/board/GameManager.h"
#include "battle/board/rules/BoardText.h"
#include "battle/fight/LevelManager.h"
#include "battle/fight/UI_RevivePopup.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/Events.h"
#include "profile/UserProfile.h"

#include <regex>

namespace drive {
namespace {

using Enums::StageType;

/// A battle that neither side has ended by then never will be: the enemies are too weak and too tough.
constexpr int kMostTurns = 500;
// Given by `board` to Power pieces; the others get 1.
constexpr int kArrangedMultiplier = 3;
constexpr float kToughHealthBoost = 30;
constexpr int kArenaFloors = 10;

// Throws when there is no battle. Some callers use it for this check alone and drop the text.
std::string BoardText() {
    if (!GameManager::Instance) throw Failure("no battle is on");
    return BoardRules::ToText(Grid::Snapshot());
}

std::string Situation() {
    return fmt::format("the board is {}: {}", ToString(GameManager::GameplayState()), BoardText());
}

void AwaitRest() {
    RunUntil(BattlePlayer::IsBoardAtRest, Situation);
}

/// What must hold whenever a turn begins.
void ExpectPlayable() {
    for (const GridCell& cell : Grid::Cells) {
        // Throws, so the checks below can rely on those above: a cell without a tile never reaches
        // the lines that read the tile.
        const auto fail = [&](const char* fault) {
            throw Failure(fmt::format("cell {} {}; {}", cell.Index(), fault, Situation()));
        };
        if (!cell.Tile) fail("is empty");
        if (cell.Tile->Matched) fail("is still matched");
        if (Distance(cell.Tile->GetNode().position, cell.localPosition) > 1) fail("has its tile elsewhere");
        if (cell.Tile->GetNode().Child("TileSprite")->Alpha() < 1) fail("has a tile that does not show");
        const Ref<Sprite> icon = cell.Tile->GetNode().Child<Sprite>("Icon");
        // The symbol is compared only while the icon is active and the multiplier is 1.
        if (icon->IsActive() && cell.Tile->Multiplier() == 1 && icon->SpriteName() != cell.Tile->IconName(false))
            fail("shows the wrong symbol");
    }
    if (!BoardRules::IsPlayable(Grid::Snapshot(), UserProfile::IsDiagonals()))
        throw Failure("a run stands or no move is left; " + Situation());
}

/// Hears how a battle ends.
struct Outcome : Object {
    Outcome() {
        // Only a win after this point is heard, so the object must exist before the turns are
        // played.
        Events::Instance->On_Sublevel_Beat.Subscribe(this, [this] { won = true; });
    }
    // An offered revive counts as the end of the battle; decided without being won, it is a loss.
    bool IsDecided() const { return won || UI_RevivePopup::IsOn; }

    bool won = false;
};

void PlayUntil(BattlePlayer& player, const std::function<bool()>& done) {
    RunUntil(
        [&] {
            // The end is not looked for during a touch, so that a swipe is never left half done.
            if (!player.IsTouching() && done()) return true;
            player.Step();
            return false;
        },
        Situation);
}

/// Plays so many turns, of which a skill is one, or to the end. Answers whether the battle is won.
bool PlayTurns(int turns) {
    // Called only to fail early when no battle is on.
    BoardText();
    const Outcome outcome;
    const auto settled = [&] { return outcome.IsDecided() || BattlePlayer::IsBoardAtRest(); };
    BattlePlayer player;
    // The battle may still be setting up its board, or be over already.
    RunUntil(settled, Situation);
    for (int turn = 0; turn < turns && !outcome.IsDecided(); ++turn) {
        ExpectPlayable();
        // Waits for the board to leave its rest, and only then for the next rest. Without this
        // first wait the second would end at once, as the board is at rest when a turn begins, and
        // no move would be made.
        PlayUntil(player, [] { return !BattlePlayer::IsBoardAtRest(); });
        PlayUntil(player, settled);
    }
    // Only the full number of turns is an error; a smaller COUNT simply stops there.
    if (turns == kMostTurns && !outcome.IsDecided()) throw Failure("the battle does not end");
    return outcome.won;
}

void PlayBattle(const Arguments& a) {
    const std::string result = PlayTurns(kMostTurns) ? "won" : "lost";
    a.empty() ? Print(result) : ExpectEqual("the battle", result, a[0]);
}

void Swap(const Arguments& a) {
    const int cell = ToInteger(a[0]);
    const std::optional<SelectionMoves> direction = ParseEnum<SelectionMoves>(a[1]);
    if (cell < 0 || cell >= BoardRules::kCells || !direction) throw Failure("no such cell or direction");

    BoardText();
    BattlePlayer player;
    // Keeps the player from adding moves of its own to the one swipe.
    player.playsByItself = false;
    player.Swipe({cell, *direction});
    PlayUntil(player, [] { return !GameManager::AnimatingTileMove; });
}

void Arrange(const Arguments& a) {
    // Tiles that are still moving or being matched would change under the new arrangement.
    AwaitRest();
    // The whole text is parsed before the first tile is changed.
    const BoardRules::Board board = BoardRules::FromText(a[0]);
    for (const BoardRules::Piece& piece : board) {
        Tile& tile = *Grid::Cells[piece.origin].Tile;
        // Back to Standard first, so that the multiplier is set on a plain tile whatever stood
        // there before; the wanted kind follows once the multiplier is in place.
        tile.SetSpecialty(Enums::TileSpecialties::Standard);
        tile.SetMultiplier(piece.kind == Enums::TileSpecialties::Power ? kArrangedMultiplier : 1);
        tile.SetSpecialty(piece.kind);
        tile.SetTileType(piece.colour);
    }
}

void ExpectBoard(const Arguments& a) {
    // The pattern may match any part of the text, so a few cells are enough for a test.
    if (!std::regex_search(BoardText(), std::regex(a[0]))) throw Failure(Situation());
}

void PrintBoard(const Arguments&) {
    for (const std::string& row : Words(BoardText())) Print(row);
}

void EnterLevel(StageType stage, int index, bool dark) {
    // Goes through the `level` command, so that entering works as it does in a script. That
    // command counts levels from 1, hence the addition.
    const Call call = Call::Match({"level", ToString(stage), std::to_string(index + 1), dark ? "dark" : "light"});
    call.command.run(call.arguments);
}

void EnterLevelWithGrid(const Arguments& a) {
    // Stages are searched in order, and each ends at the first index without a level. The first
    // match in the light campaign is entered.
    for (StageType stage = StageType::Forest; stage <= StageType::Desert; stage = StageType{ToInt(stage) + 1})
        for (int index = 0; const LevelPtr level = LevelDB::GetSubLevel(stage, index); ++index)
            if (level->GridType == ToInteger(a[0])) return EnterLevel(stage, index, false);
    throw Failure("no level has that layout");
}

/// The seed chooses the campaign, the level and whether diagonal swaps are allowed.
void EnterSeededBattle(int seed) {
    // Seeded before any draw, so that the same seed leads to the same level again.
    Random::Seed(seed);
    UserProfile::SetIsDiagonals(seed % 2 == 0);
    // Seed 14 is even and a multiple of 7: an arena battle with diagonal swaps. Seed 9 is odd and
    // a multiple of 3: a dark level without them.
    if (seed % 7 == 0) return EnterLevel(StageType::Arena, Random::Range(0, kArenaFloors), false);
    const StageType stage{Random::Range(0, ToInt(StageType::Desert) + 1)};
    EnterLevel(stage, Random::Range(0, LevelDB::GetLastBossIndex(stage) + 1), seed % 3 == 0);
}

void PlaySeededBattles(const Arguments& a) {
    const int first = ToInteger(a[0]), last = ToInteger(a[1]);
    int wins = 0, turns = 0;
    for (int seed = first; seed <= last; ++seed) {
        // The failure is passed on after its seed is printed, so the series stops at the first bad
        // battle, which can then be played alone by giving that seed as FIRST and LAST.
        try {
            EnterSeededBattle(seed);
            // Some battles must last long enough for the enemies to use their skills again and again.
            if (seed % 5 == 0) LevelDB::GetCurrentSubLevel()->HealthBoost = kToughHealthBoost;
            // A win adds 1 and a loss 0.
            wins += PlayTurns(kMostTurns);
            turns += BattleStatsProfile::Turns;
        } catch (const Failure&) {
            Print(fmt::format("in the battle of seed {}", seed));
            throw;
        }
    }
    // Both ends are included: seeds 3 to 7 make 5 battles.
    Print(fmt::format("{} battles, {} won, {} turns", last - first + 1, wins, turns));
}

const CommandSet commands{
    {"battle [won|lost]", Runs::InGame, PlayBattle, "play greedily until the battle is won or a revive is offered"},
    {"turns COUNT", Runs::InGame, [](const Arguments& a) { PlayTurns(ToInteger(a[0])); }, "play only so many turns"},
    {"battles FIRST LAST", Runs::InGame, PlaySeededBattles, "play a random level for each of these seeds"},
    {"swap CELL DIRECTION", Runs::InGame, Swap, "drag the tile of a cell (0 is bottom left) Right, UpLeft..."},
    {"obstacles LAYOUT", Runs::InGame, EnterLevelWithGrid, "enter the first level with that layout of bricks"},
    {"board ROWS", Runs::InGame, Arrange, "once the board is at rest, set its tiles; see BoardText.h"},
    {"print board", Runs::InGame, PrintBoard, "its rows, the top one first"},
    {"expect board PATTERN", Runs::InGame, ExpectBoard, "its rows, joined by blanks, hold this regular expression"},
    {"until ready", Runs::InGame, [](const Arguments&) { AwaitRest(), ExpectPlayable(); },
     "run until a turn begins; the board must be full and playable"},
};

} // namespace
} // namespace drive
