#pragma once

#include "events/reward/GiftPrizes.h"
#include "fx/results/UI_RewardItem.h"

/// A prize card of a gift. It knows the kinds that no chest holds, and its prize alone decides what is dark.
class UI_RewardStoreItem : public UI_RewardItem {
public:
    using Data = GiftPrize;

    void Init(const Data& data);

private:
    void ShowPrize() override;
    float spd() const override;

    Data prize;
};
