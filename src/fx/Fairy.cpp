/*
 * Plays the fairy's entrance as one timed coroutine, started afresh by every OnEnable.
 */
#include "fx/Fairy.h"

#include "fx/FXManager.h"

REGISTER_COMPONENT(Fairy);

Sequence Fairy::DoMagic() {
    Tweens::Kill(sprite, Channel::Color);
    sprite->SetAlpha(0);
    co_await Seconds(0.5f);

    Fade(sprite, 0, 1, 1);
    Fade(glow, 1, 0, 0.3f);
    co_await Seconds(0.1f);

    FXManager::Instance->ShowAnimatedFX(Enums::AnimatedFXtype::Poof, GetNode().WorldPosition());
    co_await Seconds(0.6f);

    idleTween->SetEnabled(false);
    AnimateFrames(FairyPrefix, AnimationType::Attack, attackFPS);
    co_await Seconds(2.4f);

    // Ends the wait in RestartIdle, which AnimateFrames started for Attack, so the idle frames
    // return.
    animatingFrames = false;
    idleTween->SetEnabled(true);
}
