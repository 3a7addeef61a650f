#pragma once

#include "app/popups/PopupHelper.h"
#include "engine/ui/Label.h"

/// Offers a fallen team to fight on for gems, at a price that doubles each time, or to give up.
class UI_RevivePopup : public PopupHelper {
public:
    /// Revives bought in this battle.
    static inline int RevivedCount = 0;
    static inline bool IsOn = false;

    static int cost();

    void ReviveClicked();
    void GiveUpClicked();

private:
    void Start() override;
    void OnDisable() override { IsOn = false; }

    void ShowGems();
    void UpdateGemFontColor();
    Sequence AnimateEntrance();
    Sequence VisitShop();
    Sequence Revive();

    Ref<Node> blackout = Child("blackout");
    Ref<Node> flash = Child("flash");
    Ref<Node> fader = Child("fader");
    Ref<Node> border = Child("border");
    Ref<Node> gotoButton = Child("gotoButton");
    Ref<Node> cancelButton = Child("cancelButton");
    Ref<Label> gemCostLabels = Child<Label>("gotoButton/price");
    Ref<Label> gemHudLabels = Child<Label>("gemHudLabels");
    Ref<Node> reviveHighlight = Child("reviveHighlight");
    Color blackoutColor = Setting<Color>("blackoutColor");
    Color blackoutColorLight = Setting<Color>("blackoutColorLight");
    Color gemColor = gemCostLabels->color;
    bool clicked = false;
};
