#pragma once

#include "app/popups/PopupHelper.h"

/// Announces a gem sale over the lobby, and offers the way to the shop's gem page.
class UI_ArenaSalePopup : public Component {
public:
    static inline Ref<UI_ArenaSalePopup> Instance;

    void GoToShop();
    void CancelClicked();

private:
    void Wake() override;
    void Start() override;
    Sequence AnimateEntrance();
    Sequence ClosePopup();

    Ref<Node> Blackout = Child("Blackout");
    Ref<Node> Fader = Child("Fader");
    Ref<Node> InitialGlow = Child("InitialGlow");
    Ref<Node> Ribbon = Child("Ribbon");
    Ref<Node> MarketTop = Child("MarketTop");
    Ref<Node> Worker = Child("Worker");
    std::vector<Ref<Node>> GemProps = Children("gemProp");
    Ref<Node> MainButton = Child("MainButton");
    Ref<Node> CancelButton = Child("CancelButton");
    Ref<Label> TimerLabel = Child<Label>("TimerLabel");
    Ref<Label> PromoTitleLabels = Child<Label>("Ribbon/title");
    /// The buttons are dead until the entrance is over, and after the first tap.
    bool clicked = true;
};
