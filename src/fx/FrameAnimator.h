#pragma once

#include "app/popups/PopupHelper.h"

/// The base of actors drawn as frames named prefix_action_NN. After a one-shot action the actor goes back to idling,
/// as soon as the subclass clears `animatingFrames`.
class FrameAnimator : public PopupHelper {
public:
    NAMED_MEMBER_ENUM(AnimationType, Idle, Attack, Skill, Walk, Death, FX)

    /// Takes the first sprite animation on or below the node.
    void SetupFrameAnimator(const std::string& prefix, int idleSpeed, bool autoIdle);
    void AnimateFrames(const std::string& prefix, AnimationType animType, int framerate);

protected:
    Ref<SpriteAnimation> _spriteAnimation;
    int _idleFramerate = 0;
    bool animatingFrames = false;

private:
    Sequence RestartIdle(std::string prefix);
};
