#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/ShopPages.h"

class UI_ShopPopup : public PopupHelper {
public:
    static inline Ref<UI_ShopPopup> Instance;
    static inline ShopPages ShopPage = ShopPages::None;
    enum class ChestsPages { GoldenChest, GemChest, GemSuperChest, None };
    static inline ChestsPages ChestsPage = ChestsPages::None;
    void OnBackButton() {} // UNBUILT
};
