#pragma once

#include "app/popups/PopupHelper.h"

/// Slides the six gem packs through their window, three at a time.
class ShopGemRow : public PopupHelper {
public:
    void ScrollRight();
    void ScrollLeft() { ScrollGems(false); }

private:
    void Start() override;
    void ScrollGems(bool right);
    /// Nudges the right arrow until the player has used it once.
    Sequence HintAtArrow();

    Ref<Node> gemMover = Child("gemMover");
    Ref<Node> leftArrow = Child("leftArrow");
    Ref<Node> rightArrow = Child("rightArrow");
    float gemMoverGap = Setting("gemMoverGap", 528.0f);
    bool gemRight = false;
    bool showArrowBounce = false;
};
