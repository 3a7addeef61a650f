#pragma once

#include "app/popups/PopupHelper.h"
#include "heroes/details/HeroLooks.h"

/// The base of the two full-screen popups that celebrate a hero's upgrade (the layout Details/Celebration). The
/// button appears only once the show is over, and closing tells the game that the hero has changed.
class HeroCelebration : public PopupHelper {
protected:
    void SetTheStage(HeroPtr shown);
    void ShowStars(int lit) const;
    void OfferButton(float seconds);

    HeroPtr hero;
    Ref<Node> fader = Child("fader");
    Ref<Node> flash = Child("flash");
    Ref<Node> background = Child("background");
    HeroLooks::Figure figure{Child("figure")};
    Ref<Label> heroNameLabels = Child<Label>("heroNameLabels");
    Ref<Node> starNode = Child("starNode");
    Ref<Node> stars = Child("stars");
    Ref<SpriteAnimation> sprinkleFX = Child<SpriteAnimation>("sprinkleFX");

private:
    void CallItQuits();
    Sequence QuitAnimation();

    Ref<Node> buttonAnchor = Child("buttonAnchor");
    Vec2 buttonPos;
    Vec2 buttonPosOut;
    bool done = false;
};
