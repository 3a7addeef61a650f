#pragma once

#include "engine/Engine.h"

/// The fairy's speech over a stall that has just been won. She drives off its besiegers and waits for the opening.
class UI_StallUnlockPopup : public Component {
public:
    /// The handshake with the stall. It waits while this is set; the fairy clears it as she strikes; the stall sets
    /// it again once the player has opened it, and she leaves.
    static inline bool Animating = false;
    static inline bool Showing = false;

private:
    void Wake() override;
    void OnDestroy() override { Showing = false; }
    Sequence AnimateIntro();
    Sequence Say(std::string key);
    Sequence Strike();

    Ref<Node> speechBubble = Child("speechBubble");
    Ref<Node> flash = Child("flash");
    Ref<Label> fairyLabel = Child<Label>("fairyLabel");
    Ref<SpriteAnimation> fairyAnimation = Child<SpriteAnimation>("fairyAnimation");
    Ref<Node> fairyMover = Child("fairyMover");
};
