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
    static inline Enums::ChestTypes BundleChestPurchased = Enums::ChestTypes::None;
    static constexpr std::array CoinPackageNames{"shop_gold_pouch", "shop_gold_bucket", "shop_gold_wagon"};
    static constexpr std::array dark_CoinPackageNames{"dark_shop_gold_pouch", "dark_shop_gold_bucket",
                                                      "dark_shop_gold_wagon"};
    /// The next opening of the chests screen keeps this page through its set-up.
    static void RequestChestsPage(ChestsPages page) { ChestsPage = page; } // UNBUILT
    /// A figurine bundle has been paid for: the card of the current mode grants it and closes the shop.
    void UpdateBundleWidget() {} // UNBUILT
    /// Only redraws that mode's card: a bundle bought for money is credited and recorded by `PaidGoods`.
    void ShowBundleSold(bool /*isDark*/) {} // UNBUILT
    void UpdateChestColors() {}             // UNBUILT
    Sequence BuyChest() { co_return; }      // UNBUILT
    static inline bool IsWaitingForReturn = true;
    void OnChestClicked() {}                    // UNBUILT
    void UpdateChestPriceColors(bool) {}        // UNBUILT
    void ShowTutorial_06_OpenGoldChest(bool) {} // UNBUILT
};
