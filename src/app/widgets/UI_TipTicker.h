#pragma once

#include "app/popups/PopupHelper.h"

/// A bar with one tip, and arrows that page through the others.
class UI_TipTicker : public PopupHelper {
    void Start() override;
    void ClickLeft() { Turn(LeftButton, -1); }
    void ClickRight() { Turn(RightButton, 1); }
    void Turn(const Ref<Node>& arrow, int step);
    void UpdateLabel();

    Ref<Label> TipLabel = Child<Label>("TipLabel");
    Ref<Node> LeftButton = Child("LeftButton");
    Ref<Node> RightButton = Child("RightButton");
    /// It slides in from above rather than from below.
    bool topAnchored = Setting("topAnchored", false);
    int current = 0;
};
