#include "BattlePlayer.h"

#include "battle/board/GameManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/fight/Hero.h"
#include "battle/hud/UI_PausePopup.h"
#include "data/Events.h"
#include "profile/UserProfile.h"

namespace drive {
namespace {

constexpr int kSwipeFrames = 4;
constexpr float kSwipeStep = 12;

bool MayTouch() {
    return GameManager::Instance && GameManager::GameHasStarted && !SelectionManager::SelectionIsBlocked() &&
           !UI_PausePopup::IsOn;
}

std::optional<BoardRules::Move> BestMove() {
    const BoardRules::Board board = Grid::Snapshot();
    std::optional<BoardRules::Move> best;
    int most = GameManager::MatchedTilesCounter;
    for (const BoardRules::Move& move : BoardRules::PossibleMoves(board, UserProfile::IsDiagonals())) {
        const int other = *BoardRules::Neighbour(move.cell, move.direction);
        const int matched = std::ssize(BoardRules::RunsAfterSwap(board, move.cell, other));
        if (matched <= most) continue;
        most = matched;
        best = move;
    }
    return best;
}

} // namespace

bool BattlePlayer::IsBoardAtRest() {
    return MayTouch() && !Events::MoveInProgress;
}

void BattlePlayer::Step() {
    if (playsByItself && gesture.empty() && MayTouch()) Decide();
    if (gesture.empty()) return;
    gesture.front()();
    gesture.pop_front();
}

void BattlePlayer::Decide() {
    if (FireSkill()) return;
    if (IsBoardAtRest())
        swapsThisTurn = 0;
    else if (swapsThisTurn >= pace.swapsPerTurn || ++framesLooking <= pace.framesToFindSwap)
        return;
    framesLooking = 0;
    if (const std::optional<BoardRules::Move> move = BestMove()) {
        ++swapsThisTurn;
        Swipe(*move);
    }
}

bool BattlePlayer::FireSkill() {
    for (const Ref<Hero>& hero : LevelManager::Heroes) {
        const Vec2 card = hero->HeroBg->ScreenPosition();
        if (!hero->CanUseSkill() || Input::NodeAt(card) != hero->HeroBg) continue;
        gesture = {[card] { Input::FeedPress(card); }, [card] { Input::FeedRelease(card); }};
        return true;
    }
    return false;
}

void BattlePlayer::Swipe(BoardRules::Move move) {
    Vec2 at = Screen::FromWorld(Grid::Cells[move.cell].Position);
    gesture.push_back([at] { Input::FeedPress(at); });
    for (int frame = 0; frame < kSwipeFrames; ++frame) {
        at += BoardRules::Displacement(move.direction) * kSwipeStep;
        gesture.push_back([at] { Input::FeedMove(at); });
    }
    gesture.push_back([at] { Input::FeedRelease(at); });
}

} // namespace drive
