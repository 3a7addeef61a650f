/*
 * Declares the popup that shows experience progress, with its nodes looked up by name as the
 * object is built. Start fills and opens it, and CallItQuits is the way out.
 */
#pragma once

#include "app/popups/PopupHelper.h"

/// Tells the player's level, the way to the next one and what that will bring.
class UI_XpPopup : public PopupHelper {
public:
    static inline Ref<UI_XpPopup> Instance;

    void CallItQuits();

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void FillLabels();
    Sequence Intro();
    Sequence Outro();

    Ref<Node> fader = Child("fader");
    Ref<Node> top = Child("top");
    Ref<Node> bar = Child("bar");
    Ref<Node> border = Child("border");
    Ref<Node> flash = Child("flash");
    Ref<Node> blackout = Child("blackout");
    Ref<Node> buttonAnchor = Child("buttonAnchor");
    Ref<Node> backButton = Child("backButton");
    Ref<Label> levelLabels = Child<Label>("levelLabels");
    Ref<Label> xpCountLabels = Child<Label>("xpCountLabels");
    Ref<Label> bonusLabels = Child<Label>("bonusLabels");
    Ref<Label> gemPrizeLabels = Child<Label>("gemPrize/amount");
    Ref<Label> bonusPrizeLabels = Child<Label>("bonusPrize/amount");
    Ref<Label> energyCapPrizeLabels = Child<Label>("energyCapPrize/amount");

    // Taken from the layout before Intro moves the anchor. It must stay below buttonAnchor,
    // because members are initialised in the order they are declared.
    Vec2 buttonPos = buttonAnchor->position;
    Vec2 buttonPosOut = buttonPos - Vec2{0, 160};
    // Set by the first quit, so a second tap does nothing.
    bool clicked = false;
};
