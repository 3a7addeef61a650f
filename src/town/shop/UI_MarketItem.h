#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/MarketItemData.h"

class UI_MarketItem : public PopupHelper {
public:
    MarketItemPtr Data;
    void BuyItems(int /*amount*/, int /*cost*/, MarketItemPtr /*data*/) {} // UNBUILT
};
