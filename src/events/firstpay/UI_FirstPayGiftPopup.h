#pragma once

#include "events/EventPopup.h"

class PackHeadline;

/// Shows the hero and the gold of the first-payment gift, with the way to the gem shop or, after a purchase, the claim.
class UI_FirstPayGiftPopup : public EventPopup {
public:
    UI_FirstPayGiftPopup();

private:
    void Start() override;
    void InitData();
    void GetReward();

    Ref<PackHeadline> headline = Child<PackHeadline>("headline");
    Ref<Label> goldLabels = Child<Label>("goldLabels");
    Ref<Node> goGemsButton = Child("goGemsButton");
    Ref<Node> getButton = Child("getButton");
};
