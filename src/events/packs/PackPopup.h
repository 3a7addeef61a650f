#pragma once

#include "events/EventPopup.h"
#include "events/tables/GiftTable.h"

class PackHeadline;
class UI_NewUserGiftItem;

/// The offer of one real-money pack: its rewards, what it is worth, what it costs, and the way to buy it.
class PackPopup : public EventPopup {
protected:
    PackPopup(Enums::BundleTypes kind, Enums::ScreenState screen);

    /// Listens for the end of the screen and of the purchase, fills the popup and brings it in. A blank `pack` leaves
    /// it empty.
    void Open(const GiftEntry& pack, Signal<bool>& screenSignal, Signal<bool, std::string>& purchaseSignal);

    Ref<Node> buyButton = Child("buyButton");

private:
    virtual void RequestPurchase(int index) const = 0;
    virtual int IndexOf(std::string_view productId) const = 0;

    void InitData(const GiftEntry& pack);
    void buyGift();
    void OnPurchaseFinished(bool success, std::string productId);

    Ref<PackHeadline> headline = Child<PackHeadline>("headline");
    Ref<UI_NewUserGiftItem> giftItem = Child<UI_NewUserGiftItem>("giftItem");
    Ref<Label> moneyLabels = Child<Label>("moneyLabels");
    Ref<Label> soldOutMoneyLabels = Child<Label>("soldOutMoneyLabels");
    float offsetItemX = Setting("offsetItemX", 60.0f);

    const Enums::BundleTypes kind;
    int nowGiftID = 0;
};
