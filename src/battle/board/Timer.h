#pragma once

#include "engine/Engine.h"
#include "engine/ui/ParticleEmitter.h"

/// The fuse that bounds a move. The first match lights it, each further one puts a little less of it back, and when it
/// has burnt out the matches are claimed.
class Timer : public Component {
public:
    static inline Ref<Timer> Instance;

    bool IsTimerTicking() const { return ticking; }
    void SetTimerValue(float value) { TimerFill = value; }
    void ForceTimerFill(float amount) { SetTimerValue(amount); }

    /// Holds the fuse for as long as the tutorial waits, and then leaves most of it to burn.
    void Tutorial_PauseTimer() { Run(HoldForTutorial()); }
    /// The wick's place, in world units.
    Vec2 GetTickerPos() const { return TimerWick->WorldPosition(); }
    void HighlightTicked();

    /// 1 is full; below 0 it has burnt out.
    float TimerFill = 1;

private:
    void Wake() override { Instance = this; }
    void Start() override;

    void OnPlayerMatch();
    void OnTimerStart();
    void OnTimerRefill();
    void OnTimerCancel();
    void OnMoveFinish();

    Sequence Burn();
    Sequence GrantGrace();
    Sequence WaitOutPause();
    void BurnOneFrame();
    void BurnOut();
    Sequence HoldForTutorial();

    void MoveWick(float percentageValue);
    void PlayTimerEndFX();
    void HighlightTimerEnd();
    void ResetTimerVisuals();

    Ref<Sprite> TimerFrame = Child<Sprite>("TimerFrame");
    Ref<Sprite> TimerEndFX = Child<Sprite>("TimerEndFX");
    Ref<Sprite> TimerBG = Child<Sprite>("TimerBG");
    Ref<Sprite> TimerRope = Child<Sprite>("TimerRope");
    /// The burnt part, which covers the rope.
    Ref<Sprite> TimerSprite = Child<Sprite>("TimerSprite");
    Ref<Node> TimerWick = Child("TimerWick");
    Ref<ParticleEmitter> TimerWickParticles = Child<ParticleEmitter>("TimerWickParticles");

    SequenceHandle burning;
    bool ticking = false;
    /// The move's matched tiles at the last refill. Only a cancelled fuse clears it.
    int matchesCounter = 0;
};
