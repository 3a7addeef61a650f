#pragma once

#include "app/popups/PopupHelper.h"

/// The frame that the gift events' popups share: a body over a blackout, which lasts as long as its screen state.
class EventPopup : public PopupHelper {
public:
    /// Leaves for the shop's gem packs.
    void GoGems();
    /// Brings a body in over its blackout. `border`, if there is one, flashes.
    static void AnimateEntrance(Ref<Node> blackout, float dim, Ref<Node> body, float punch, Ref<Node> border);
    /// Whether the claim that `GeneralManager` holds can be granted in full. Where it cannot, the player is told as
    /// the shop tells them, and the claim must be left as it was: nothing marked, nothing granted.
    static bool MayClaim();

protected:
    explicit EventPopup(Enums::ScreenState screen) : screen(screen) {}

    /// Listens for the end of the screen, and brings the popup in over a blackout of alpha `dim`.
    void LaunchPopup(Signal<bool>& screenSignal, float dim);
    void BackClicked();
    void CallItQuits();
    void FadeAway();

    /// Grants the claim that `GeneralManager` holds, and shows it over this popup.
    static void ShowClaim();
    /// The same, but this popup makes way, and the lobby follows.
    void CloseWithClaim();

    /// A button is being answered; the popup cannot be left meanwhile.
    bool clicked = false;
    bool closing = false;

private:
    void Update() override;
    virtual void OnBackKey() { BackClicked(); }
    void FitToScreen();

    const Enums::ScreenState screen;
    Ref<Node> blackout = Child("blackout");
    Ref<Node> contentFader = Child("contentFader");
    Ref<Node> border = OptionalChild("contentFader/border");
    Ref<Node> closeButton = Child("contentFader/closeButton");
};
