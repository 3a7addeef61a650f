#pragma once

#include "data/Enums.h"

#include <functional>

/// Asks the store for real-money products and announces what was paid for. It credits nothing: the screen that hears
/// the announcement does, and says so with `MarkCredited`. An order that no screen took is delivered later, by
/// `GeneralManager::PayOutReward`.
class Purchaser : public Component {
public:
    void BuyConsumable(int index);
    /// Of the mode being played. Below 0 is the starter pack.
    void BuyBundle(int index);
    void BuyNewUserGift(int index);
    void BuyPassPayGift(int index);
    void BuyDailyTimePayGift(int index);
    void BuyProductID(const std::string& productId);

    /// Raises the product's purchase-finished event, and tells whether a listener credited it.
    static bool PurchaserSuccess(const std::string& productId);
    /// Runs `announce`, which raises a purchase-finished event, and tells whether a listener credited what it named.
    static bool Credits(const std::function<void()>& announce);
    static void PurchaserFail();
    /// For the listener that credits the announced product, before it returns.
    static void MarkCredited() { credited = true; }

    /// The product's place among its kind; 0 for one of another kind.
    static int GetNewUserProductIDByPayRewardString(std::string_view productId);
    static int GetPassPayProductIDByPayRewardString(std::string_view productId);
    static int GetDailyTimePayProductIDByPayRewardString(std::string_view productId);
    /// `None` for a gem pack; nothing for an id that is no product.
    static std::optional<Enums::BundleTypes> KindOf(std::string_view productId);
    /// A bundle or starter pack of the dark campaign.
    static bool IsDarkProduct(std::string_view productId);

private:
    static inline bool credited = false;
};
