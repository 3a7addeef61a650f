/*
 * Runs the fuse of a move. Events light it, refill it, cancel it and clean up after the move,
 * while one coroutine, Burn, takes a little off TimerFill in each frame and draws it. The fuse
 * stands still during swaps and pauses. Once the fill is below 0 and a short grace has not saved
 * it, BurnOut resets the fuse, greys the board and raises the finish event.
 */
#include "battle/board/Timer.h"

#include "battle/board/GameManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/UI_PausePopup.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "tutorial/Tutorial.h"

REGISTER_COMPONENT(Timer);

namespace {

constexpr float kGraceSeconds = 0.1f;
/// What is left of a refill's strength for the next one.
constexpr float kRefillDecay = 0.6f;
/// How much of the way to the true fill the drawing goes in a frame.
constexpr float kSmoothing = 0.3f;
constexpr int kLastGentleLevel = 5;

/// A stage's first level keeps the length that it finds, which may be the tutorial's.
void ChooseBurnTime() {
    if (LevelManager::CurrentLevelIndex == 0) return;
    // Index 0 has already returned, so this covers Forest levels 1 to 5; level 6 and the other
    // stages get the default length.
    const bool gentle =
        LevelManager::CurrentStage == Enums::StageType::Forest && LevelManager::CurrentLevelIndex <= kLastGentleLevel;
    Tuning::TimerLength = gentle ? Tuning::TimerLengthDefaultInFront : Tuning::TimerLengthDefault;
}

Wait SwapOver() {
    return While([] { return GameManager::AnimatingTileMove; });
}

} // namespace

void Timer::Start() {
    Events::Instance->On_Player_Match.Subscribe(this, &Timer::OnPlayerMatch);
    Events::Instance->On_Timer_Start.Subscribe(this, &Timer::OnTimerStart);
    Events::Instance->On_Timer_Refill.Subscribe(this, &Timer::OnTimerRefill);
    Events::Instance->On_Timer_Cancel.Subscribe(this, &Timer::OnTimerCancel);
    Events::Instance->On_Move_Finish.Subscribe(this, &Timer::OnMoveFinish);
    TimerWickParticles->Stop();
}

void Timer::OnPlayerMatch() {
    burning.IsRunning() ? Events::Instance->BATTLE_REFILL_TIMER() : Events::Instance->BATTLE_START_TIMER();
}

void Timer::OnTimerStart() {
    // A start while the fuse burns counts as a refill, so that two Burn sequences do not drain the
    // same fill.
    if (burning.IsRunning()) return OnTimerRefill();
    burning = Run(Burn());
}

void Timer::OnTimerRefill() {
    // The floor of 0 keeps a counter that has dropped since the last refill from shortening the
    // fuse.
    const int newlyMatched = std::max(GameManager::MatchedTilesCounter - matchesCounter, 0);
    // The extra 1 gives something back even without new tiles. Three new tiles add 4/1.5, about
    // 2.67 increments; the same refill next time adds 1.6, because the increment has shrunk to
    // 0.6.
    TimerFill = std::min(1.0f, TimerFill + (newlyMatched + 1) * Tuning::TimerIncremental / 1.5f);
    Tuning::TimerIncremental *= kRefillDecay;
    matchesCounter = GameManager::MatchedTilesCounter;
    Flash(TimerRope, 1.5f, 0.25f);
}

/// The burning goes on, and finds the fuse at its end.
void Timer::OnTimerCancel() {
    ticking = false;
    matchesCounter = 0;
    // Exactly 0 is not yet burnt out: Burn takes off another frame, and then the grace runs before
    // BurnOut.
    TimerFill = 0;
    GameManager::SetGameplayState(Enums::GameplayState::Animating);
}

void Timer::OnMoveFinish() {
    ticking = false;
    ResetTimerVisuals();
    Tuning::TimerIncremental = Tuning::TimerIncrementalDefault;
}

Sequence Timer::Burn() {
    ChooseBurnTime();
    ticking = true;
    TimerFill = 1;
    MoveWick(1);
    TimerWick->SetActive(true);
    TimerWickParticles->Play();
    while (true) {
        co_await SwapOver();
        if (TimerFill < 0) co_await GrantGrace();
        // Tested again because a match during the grace may have refilled the fuse, in which case
        // it burns on.
        if (TimerFill < 0) co_return BurnOut();
        if (UI_PausePopup::IsOn) co_await WaitOutPause();
        BurnOneFrame();
        co_await NextFrame();
    }
}

/// A last moment for a swap that may yet refill the fuse; longer while a finger is down.
Sequence Timer::GrantGrace() {
    co_await Seconds(kGraceSeconds);
    if (TimerFill < 0 && PressUtil::GetPress()) co_await Seconds(kGraceSeconds);
    // Lets a swap begun in the grace finish, so that its match can still count.
    co_await SwapOver();
}

Sequence Timer::WaitOutPause() {
    TimerWickParticles->Stop();
    co_await While([] { return UI_PausePopup::IsOn; });
    TimerWickParticles->Play();
}

void Timer::BurnOneFrame() {
    TimerFill -= Time::Delta / Tuning::TimerLength;
    // The sprite's fill is the burnt part, hence 1 - TimerFill. If the target jumps from 0 to 0.5,
    // the drawing follows with 0.15, then 0.255.
    TimerSprite->fill = Clamp01(Lerp(TimerSprite->fill, 1 - TimerFill, kSmoothing));
    MoveWick(Lerp(1 - TimerSprite->fill, TimerFill, kSmoothing));
}

void Timer::BurnOut() {
    PlaySfx(Enums::SoundClips::Click);
    ticking = false;
    TimerFill = 1;
    Tuning::TimerIncremental = Tuning::TimerIncrementalDefault;
    TimerWickParticles->Stop();
    TimerWick->SetActive(false);
    PlayTimerEndFX();
    HighlightTimerEnd();
    GameManager::Instance->GrayOutBoard(0.7f, 0.05f);
    // Raised last, so that listeners find the fuse already reset.
    Events::Instance->BATTLE_FINISH_TIMER();
}

Sequence Timer::HoldForTutorial() {
    // Burn goes on underneath, so the held value is written back every frame; a refill during the
    // wait is overwritten too. Afterwards 0.3 becomes 0.8, while 0.9 stays.
    for (const float held = TimerFill; Tutorial::WaitTrigger; TimerFill = held) co_await NextFrame();
    TimerFill = std::max(TimerFill, 0.8f);
}

void Timer::HighlightTicked() {
    Tweens::Complete(TimerWick);
    PunchScale(TimerWick, 0.5f, 0.5f).Loops(2);
}

void Timer::MoveWick(float percentageValue) {
    TimerWick->position.x = Clamp01(percentageValue) * TimerSprite->Width();
}

void Timer::PlayTimerEndFX() {
    TimerEndFX->SetScale(1);
    ScaleTo(TimerEndFX, 2, 0.3f);
    Fade(TimerEndFX, 1, 0, 0.3f);
}

// The spent look stays until OnMoveFinish resets it.
void Timer::HighlightTimerEnd() {
    Tint(TimerFrame, ColorList::Bad, Color::Black, 1);
    TimerSprite->fill = 1;
    TimerSprite->color = Color::Grey;
    TintTo(TimerBG, Color::Grey, 0.2f);
}

void Timer::ResetTimerVisuals() {
    Tweens::Complete(TimerFrame);
    TimerSprite->fill = 0;
    TimerSprite->color = Color::White;
    TintTo(TimerBG, Color::White, 0.2f);
}
