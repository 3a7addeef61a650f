// The scripts of the battle scene's board: the first battle, and the first charged skill.

#include "tutorial/Tutorial.h"

#include "app/SceneIndex.h"
#include "app/lobby/UI_HUD.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Tile.h"
#include "battle/board/Timer.h"
#include "battle/fight/Hero.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"
#include "tutorial/TutorialManager.h"

using Enums::GameplayState;

namespace {

/// Bottom row first. Cell 9 to the right makes two matches, and then cell 32 down to the left makes a third.
constexpr int kBoard[] = {5, 0, 0, 1, 4, 5, 1, 4, 4, 1, 4, 0, 5, 0, 5, 5, 0, 1,
                          5, 1, 5, 4, 1, 1, 4, 0, 4, 0, 0, 4, 5, 0, 1, 5, 1};

Ref<Tile> TileAt(int cell) {
    return Grid::AllTiles().at(cell);
}

Vec2 PlaceOfCell(int cell) {
    return TileAt(cell)->GetNode().ScreenPosition();
}

Vec2 PlaceOfWick() {
    return Screen::FromWorld(Timer::Instance->GetTickerPos());
}

bool IsEarlyLevel() {
    return LevelManager::CurrentStage == Enums::StageType::Forest && LevelManager::CurrentLevelIndex < 6;
}

void UseBeginnersFuse() {
    Tuning::TimerLength = IsEarlyLevel() ? 5 : 3;
    Tuning::TimerIncremental = 3;
}

void Suggest(int cell, SelectionMoves move) {
    GameManager::Instance->ShowSuggestion(GameManager::MatchData{cell, move, TileAt(cell)});
}

void Swap(int cell, SelectionMoves move) {
    GameManager::Instance->PlayTileMove(TileAt(cell), move);
    GameManager::Instance->TurnOffSuggestion();
}

/// The rings on the tiles and the wick are faint, so that the tiles show through.
Color RingColor() {
    return ColorList::GetFontColor(Enums::TileType::Yellow, 0.3f);
}

} // namespace

Sequence Tutorial::_Tut_00_Intro() {
    const UI_HUD& hud = *UI_HUD::Instance;
    for (const Ref<Node>& part : {hud.TopHUDFader, hud.BottomHUDFader, hud.TrayFader, hud.NotificationsFader})
        part->SetAlpha(0);

    UI_Store& stall = *StoreManager::Stores.at(0);
    stall.HideLockedUI();
    stall.ZapEnemies();
    stall.TutorialOpen();
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::Battle_01);
    Scenes::Load(SceneIndex::kBattle);
    co_return;
}

Sequence Tutorial::_Tut01() {
    GameManager::SetGameplayState(GameplayState::Tutorial);
    if (!UserProfile::IsDiagonals()) UserProfile::SetIsDiagonals(true);
    savedFuse = {IsEarlyLevel() ? Tuning::TimerLengthDefaultInFront : Tuning::TimerLength, Tuning::TimerIncremental};
    Events::Instance->On_Sublevel_Beat.Subscribe(this, &Tutorial::FinishTutorial01);
    co_await Seconds(2 * Time::Delta);

    SetupTutorialBoard();
    FadeTo(fader, 1, 0.1f);
    co_await Seconds(3);
    Shade(0.7f, 0.5f);
    FlyTo(-100);
    co_await Seconds(0.5f);
    co_await Say("tutorial_01_line2");

    // A straight swap, which lights a fuse slow enough to talk over.
    FlyTo(-560, 0.5f, Ease::InQuad);
    Spot(PlaceOfCell(9), 2000, 0.65f, 0.3f, 0.2f);
    Suggest(9, SelectionMoves::Right);
    co_await GuidedSwipe(9, 10, Child("SwipeRightNode"), 40, {0, 80});
    Tuning::TimerLength = 30;
    Swap(9, SelectionMoves::Right);
    Unspot(0.2f);
    co_await Seconds(1);

    Spot(PlaceOfWick(), 1650, 0.85f, 0.2f);
    const SequenceHandle following = Run(FollowTicker());
    FlyIn(-100);
    Speak("tutorial_01_line4", false);
    SafeTimer = true;
    Run(CheckForPause());
    co_await NextFrame();
    Timer::Instance->HighlightTicked();
    Pulse(PlaceOfWick(), RingColor(), 1).Ease(Ease::OutQuad);
    ScaleTo(highlight, 0, 1).Ease(Ease::OutQuad);
    co_await Dismissal(0.5f);
    co_await Say("tutorial_01_line5");

    // A diagonal one inside the same fuse.
    following.Stop();
    FlyTo(-560, 0.5f, Ease::InQuad);
    co_await NextFrame();
    Suggest(32, SelectionMoves::DownLeft);
    MoveTo(vignette, PlaceOfCell(32), 0.54f);
    Unspot(0.2f);
    co_await Seconds(0.5f);
    co_await GuidedSwipe(32, 24, Child("SwipeDownLeft"), 30, {40, 0});
    UseBeginnersFuse();
    SafeTimer = false;
    Swap(32, SelectionMoves::DownLeft);
    co_await Seconds(0.5f);

    WaitTrigger = true;
    Timer::Instance->Tutorial_PauseTimer();
    FlyIn(-100);
    Spot(PlaceOfWick(), 1650, 0.75f, 0.2f);
    co_await Seconds(0.5f);
    co_await Say("tutorial_01_line7", 0);

    // The rest of the battle is the player's. The overlay stays, unseen, to hear of the win.
    WaitTrigger = false;
    Unspot(0.2f);
    FlyTo(-500, 0.7f, Ease::InBack);
    GameManager::SetGameplayState(GameplayState::Reset);
    clickBlocker->collider.enabled = false;
    FadeTo(fader, 0, 0.3f).Ease(Ease::InQuad);
    co_await Seconds(1);
    // The board stays ready while a fuse burns, so it leaves that state only as the guided swaps' fuse burns out; the
    // end of that turn takes the refill back to its default. The player's first move of their own, once the board is
    // theirs again, is the one to get the lesson's refill.
    const auto isReady = [] { return GameManager::GameplayState() == GameplayState::Ready; };
    co_await While(isReady);
    co_await Until(isReady);
    if (savedFuse) UseBeginnersFuse();
    co_await While([this] { return savedFuse.has_value(); });
}

void Tutorial::SetupTutorialBoard() {
    const TileList tiles = Grid::AllTiles();
    for (size_t cell = 0; cell < std::min(tiles.size(), std::size(kBoard)); ++cell)
        tiles[cell]->SetTileType(static_cast<Enums::TileType>(kBoard[cell]));
}

void Tutorial::FinishTutorial01() {
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::OpenStall_02);
    RestoreFuse();
}

void Tutorial::RestoreFuse() {
    if (savedFuse) std::tie(Tuning::TimerLength, Tuning::TimerIncremental) = *std::exchange(savedFuse, std::nullopt);
}

/// Waits for a drag of more than `reach` from either cell towards the other, along each axis on which they differ.
/// The hand shows the way beside the first cell, at `handOffset` from it.
Sequence Tutorial::GuidedSwipe(int from, int to, Ref<Node> indicator, float reach, Vec2 handOffset) {
    tileCollider->position = PlaceOfCell(from);
    tileCollider2->position = PlaceOfCell(to);
    tileCollider->collider.enabled = tileCollider2->collider.enabled = true;
    Pulse(tileCollider->position, RingColor(), 1).Ease(Ease::OutQuad);
    ScaleTo(highlight, 0.2f, 1).Ease(Ease::InQuad);
    const SequenceHandle hint = Run(IndicateSwipe(indicator, tileCollider->position + handOffset));

    const Vec2 way = tileCollider2->position - tileCollider->position;
    const auto covers = [reach](float moved, float wanted) {
        return std::abs(wanted) < 1 || moved * std::copysign(1.0f, wanted) > reach;
    };
    for (std::optional<Vec2> origin;;) {
        co_await NextFrame();
        const float side = Input::Selected() == tileCollider ? 1 : Input::Selected() == tileCollider2 ? -1 : 0;
        origin = Input::IsHeld() && side != 0 ? std::optional(origin.value_or(Input::Position())) : std::nullopt;
        const Vec2 moved = origin ? (Input::Position() - *origin) * side : Vec2{};
        if (covers(moved.x, way.x) && covers(moved.y, way.y)) break;
    }

    tileCollider->collider.enabled = tileCollider2->collider.enabled = false;
    hint.Stop();
    Tweens::Complete(indicator);
    FadeTo(indicator, 0, 0.1f);
}

Sequence Tutorial::IndicateSwipe(Ref<Node> indicator, Vec2 at) {
    co_await Seconds(2);
    indicator->position = at;
    FadeTo(indicator, 1, 0.2f);
}

Sequence Tutorial::CheckForPause() {
    while (SafeTimer) {
        Timer::Instance->SetTimerValue(std::max(Timer::Instance->TimerFill, 0.1f));
        co_await NextFrame();
    }
}

Sequence Tutorial::FollowTicker() {
    while (true) {
        vignette->position = PlaceOfWick();
        co_await NextFrame();
    }
}

Sequence Tutorial::_Tut_09_HeroSkill() {
    co_await WaitForPopups();
    const auto ready =
        std::ranges::find_if(LevelManager::Heroes, [](const auto& hero) { return hero->IsSkillReady(); });
    if (ready == LevelManager::Heroes.end()) co_return;
    const Ref<Hero> hero = *ready;
    GameManager::SetGameplayState(GameplayState::Tutorial);
    co_await Seconds(0.5f);
    co_await OpenOverTheScreen(0.8f, 0.2f);
    co_await Say("tutorial_09_line1", 0.3f);

    const Vec2 portrait = hero->HeroBg->ToScreen().Apply(hero->HeroBg->Box().Centre());
    Spot(portrait, 1500, 0.75f, 0.5f, 0.2f);
    co_await Say("tutorial_09_line2", 0.3f);
    Speak("tutorial_09_line3", true);
    Pulse(portrait, ColorList::GetFontColor(hero->Colour()), 1.5f);
    co_await GuidedTap(portrait, {300, 300}, {}, Press::Held);

    GameManager::SetGameplayState(GameplayState::Reset);
    hero->HeroClick();
    Unspot(0.2f);
    FlyTo(-200, 0.4f);
    FadeTo(fader, 0, 0.2f);
    co_await Seconds(0.5f);
    co_await While([] { return SelectionManager::SelectionIsBlocked() && !UI_ResultsPopup::Instance; });
    if (UI_ResultsPopup::Instance) co_return;

    // She comes back from where she waited.
    GameManager::SetGameplayState(GameplayState::Tutorial);
    FlyTo(-120, 0.4f);
    PlaySfx(Enums::SoundClips::Jump);
    FadeTo(fader, 1, 0.2f);
    Shade(0.8f, 0.5f);
    co_await Seconds(0.3f);
    co_await SayLines("tutorial_09", 4, 5, 0.3f);
    co_await Say("tutorial_09_line7", 0.3f);
    co_await Say("tutorial_09_line8", 0);
    co_await Leave();
    GameManager::SetGameplayState(GameplayState::Reset);
}
