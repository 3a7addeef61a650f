/*
 * Plays named frame sequences and, after Attack, Skill or Walk, leaves a coroutine waiting to go
 * back to idle at the last idle rate.
 */
#include "fx/FrameAnimator.h"

#include "data/Core.h"

void FrameAnimator::SetupFrameAnimator(const std::string& prefix, int idleSpeed, bool autoIdle) {
    const std::vector<Ref<SpriteAnimation>> animations = GetNode().GetAll<SpriteAnimation>();
    _idleFramerate = idleSpeed;
    if (animations.empty()) return Core::LogWarning("_spriteAnimation IS NULL:", GetNode().name);

    _spriteAnimation = animations.front();
    if (autoIdle) AnimateFrames(prefix, AnimationType::Idle, idleSpeed);
}

void FrameAnimator::AnimateFrames(const std::string& prefix, AnimationType animType, int framerate) {
    using enum AnimationType;
    if (!_spriteAnimation) return Log::Error("_spriteAnimation IS NULL!");

    // The prefix Fairy with Attack gives the name Fairy_attack_, to which the frame numbers
    // belong.
    _spriteAnimation->Restart(prefix + '_' + ToLower(ToString(animType)) + '_', framerate,
                              animType == Idle || animType == Walk);
    if (animType == Idle) _idleFramerate = framerate;
    if (animType == Attack || animType == Skill || animType == Walk) Run(RestartIdle(prefix));
}

// The prefix is taken by value because the coroutine outlives the call that started it.
Sequence FrameAnimator::RestartIdle(std::string prefix) {
    animatingFrames = true;
    co_await While([this] { return animatingFrames; });
    AnimateFrames(prefix, AnimationType::Idle, _idleFramerate);
}
