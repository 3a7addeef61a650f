/*
 * Declares the popup that the cells of its pages call back. A UI_PassPayRewardItem reaches it
 * through Instance, asks ableClicked, and hands its stage, level and track to GetSimpleReward. The
 * popup holds the pages and the purchase panel, and nowPassPayIndex tells which pass is in view.
 */
#pragma once

#include "events/EventPopup.h"

namespace engine {
class ScrollView;
}
class UI_PassPayMiddlePage;
class UI_PassPayPayPopInsider;

/// The stage passes, a page for each: their rewards are claimed here, singly or all at once, and the passes bought.
class UI_PassPayGiftPopup : public EventPopup {
public:
    // Set in Wake, so a reward cell can be tapped only once the popup has woken: the cell uses
    // this reference without testing it.
    static inline Ref<UI_PassPayGiftPopup> Instance;

    UI_PassPayGiftPopup();

    bool ableClicked() const { return !allClicked && !closing; }
    void GetSimpleReward(int stage, int levelID, Enums::GorvenneDBPassPayGiftType itemType);

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void SetupStages();
    void ReflashTop();
    void ReflashBottom();
    Sequence SwitchTopIndex(int step);
    void GetAllReward();
    void Claim(int stage, std::vector<int> freeIds, std::vector<int> paidIds);
    void PayPassPay();
    void OnPurchaseFinished(bool success, std::string productId);
    void OnBackKey() override;

    // Stages count from 1 and the index from 0, so index 2 is stage 3.
    int nowStageID() const { return nowPassPayIndex + 1; }

    static constexpr int stageOffsetX = 430;

    Ref<Node> getAllButton = Child("getAllButton");
    Ref<Node> payButton = Child("contentFader/payButton");
    Ref<Node> leftArrowButton = Child("leftArrowButton");
    Ref<Node> rightArrowButton = Child("rightArrowButton");
    Ref<Node> topStageWidget = Child("topStageWidget");
    Ref<ScrollView> middleWidget = Child<ScrollView>("middleWidget");
    Ref<Node> topPayShowLabel = Child("topPayShowLabel");
    Ref<UI_PassPayPayPopInsider> payFader = Child<UI_PassPayPayPopInsider>("payFader");
    std::vector<Ref<UI_PassPayMiddlePage>> pages;

    int nowPassPayIndex = 0;
    /// The page is turning.
    bool allClicked = false;
};
