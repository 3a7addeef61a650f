#pragma once

#include "app/popups/PopupHelper.h"

/// Explains one evolution item: how many the player has, the stall that makes it and the heroes who need it.
class UI_EvoPopup : public PopupHelper {
public:
    static inline Ref<UI_EvoPopup> Instance;
    static inline Enums::Evos SelectedEvo = Enums::Evos::None;

    void BackClicked();

private:
    void Start() override;
    void ShowItem(Enums::TileType colour);
    void ShowStall(Enums::TileType colour);
    void CreateMiniHeroes();
    Sequence AnimateEntrance();

    Ref<Node> Fader = Child("Fader");
    Ref<Node> Border = Child("Border");
    Ref<Node> Blackout = Child("Blackout");
    Ref<Node> ButtonAnchor = Child("ButtonAnchor");
    Ref<Sprite> EvoSprite = Child<Sprite>("EvoSprite");

    Vec2 buttonPos;
    Vec2 buttonPosOff;
    /// Whether the top bar took taps before this popup opened.
    bool hudAvailable = true;
    bool clicked = false;
};
