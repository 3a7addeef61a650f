#pragma once

#include "events/packs/PackPopup.h"

/// Offers the daily pack, or says that it has been bought today. It keeps the face that it opened with.
class UI_DailyTimePayGiftPopup : public PackPopup {
public:
    static inline Ref<UI_DailyTimePayGiftPopup> Instance;

    UI_DailyTimePayGiftPopup() : PackPopup(Enums::BundleTypes::DailyTimePay, Enums::ScreenState::DailyTimePay) {}

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void RequestPurchase(int index) const override;
    int IndexOf(std::string_view productId) const override;

    Ref<Node> alreadyBuyButton = Child("alreadyBuyButton");
    Ref<Node> buttonTip = Child("buttonTip");
};
