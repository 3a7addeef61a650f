#pragma once

#include "app/popups/PopupHelper.h"

namespace engine {
class ScrollView;
}

/// The panel that sells a stage's pass: a preview of its paid rewards, and the price.
class UI_PassPayPayPopInsider : public PopupHelper {
public:
    /// Opens it.
    void Setup(int stageID);
    void BackClicked();
    bool IsOpen() const { return GetNode().Alpha() == 1; }

private:
    void Start() override;
    Sequence ShowRewards();
    void PayPassPay();

    static constexpr int itemOffsetX = 100;

    Ref<Node> blackout = Child("blackout");
    Ref<Node> contentFader = Child("contentFader");
    Ref<Node> border = Child("border");
    Ref<Node> closeButton = Child("closeButton");
    Ref<Node> payButton = Child("payButton");
    Ref<Label> payNumLabels = Child<Label>("payNumLabels");
    Ref<Node> insiderItem = Child("insiderItem");
    Ref<ScrollView> itemScrollView = Child<ScrollView>("itemScrollView");
    Ref<Node> itemGrid = Child("itemGrid");

    int nowStageID = 0;
    /// Fully open: it takes a purchase.
    bool ableClicked = false;
    /// Closed, or closing.
    bool Clicked = true;
};
