#pragma once

#include "events/packs/PackPopup.h"

/// Offers the first new-user pack that has not been bought.
class UI_NewUserGiftPopup : public PackPopup {
public:
    static inline Ref<UI_NewUserGiftPopup> Instance;

    UI_NewUserGiftPopup() : PackPopup(Enums::BundleTypes::NewUser, Enums::ScreenState::NewUser) {}

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void RequestPurchase(int index) const override;
    int IndexOf(std::string_view productId) const override;
};
