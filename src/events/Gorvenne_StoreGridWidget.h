#pragma once

#include "app/popups/PopupHelper.h"

/// The lobby's buttons for the gift events: which of them show, which carry a badge, and where they lead.
class Gorvenne_StoreGridWidget : public PopupHelper {
public:
    static inline Ref<Gorvenne_StoreGridWidget> Instance;

    /// Unlocks what the total paid and the levels won have earned, with or without a lobby, and refreshes.
    static void checkStoreData();
    /// Does nothing outside the lobby.
    static void UpdateCheckButton();
    /// Delivers a paid pack or pass that its own popup did not take. False for a product of another kind.
    bool outSideOpenStorePayOutReward(Enums::BundleTypes kind, std::string_view productId);

private:
    void Wake() override;
    void Start() override;
    void CheckGiftTran();
    void Refresh();
    void Restack();
    void GiftClicked(Ref<Node> button, Enums::ScreenState screen);
    void CheckStrongPopStore(bool on);
    Sequence ShowFirstOffer();

    Ref<Node> newUserButton = Child("newUserButton");
    Ref<Node> onLineButton = Child("onLineButton");
    Ref<Node> totalPayButton = Child("totalPayButton");
    Ref<Node> firstPayButton = Child("firstPayButton");
    Ref<Node> passPayButton = Child("passPayButton");
    Ref<Node> dailyTimeButton = Child("dailyTimeButton");
    /// From one button that shows to the next.
    Vec2 itemOffset = Setting("itemOffset", Vec2{0, -40});
};
