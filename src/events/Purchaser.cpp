/*
 * Sells the store's products and turns a payment back into a screen's purchase event. A `Buy`
 * method builds the full id for the current mode and sale, `BuyProductID` swaps it for an action
 * number and calls the payment SDK, and on success the id is looked up on the shelves to find its
 * kind and index. `Announce` raises the event that fits the kind; the listener calls
 * `MarkCredited` before returning, and that answer goes back to the SDK manager.
 */
#include "events/Purchaser.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/Events.h"
#include "events/Gorvenne_PayConfig.h"
#include "events/packs/PaidGifts.h"
#include "sdk/core/OsvarinSDKManager.h"

using Enums::BundleTypes;

namespace {

constexpr std::string_view kIdPrefix = "com.tarnvel.gorvenne.";

/// The products of one kind and mode, by index, without the prefix. The store knows them by exactly these names,
/// the two irregular ones included.
struct Shelf {
    BundleTypes kind;
    bool isDark;
    std::vector<std::string_view> standard;
    // Relies on `standard` being declared first. A shelf without a sale list sells the same ids
    // during a sale. A list that is given must be as long as `standard`, because `IndexOn` reads
    // both with one index.
    std::vector<std::string_view> sale = standard;
};

const Shelf kProductIDConsumables{
    BundleTypes::None,
    false,
    {"gems00", "gems01", "gems02", "gems03", "gems04", "gems05"},
    {"gems00_sale", "gems01_sale", "gems02_sale", "gems_03_sale", "gems04_sale", "gems05_sale"}};
const Shelf kProductIDBundles{BundleTypes::Chest,
                              false,
                              {"bundle00", "bundle01", "bundle02", "bundle03"},
                              {"bundle00_sale", "bundle01_sale", "bundle02_sale", "bundle03_sale"}};
const Shelf kProductIDBundlesDark{
    BundleTypes::Chest,
    true,
    {"bundle00_dark", "bundle01_dark", "bundle02_dark", "bundle03_dark2"},
    {"bundle00_dark_sale", "bundle01_dark_sale", "bundle02_dark_sale", "bundle03_dark_sale"}};
const Shelf kProductIDStarterPackage{BundleTypes::Starter, false, {"starterbundle"}, {"starterbundle_sale"}};
const Shelf kProductIDStarterPackageDark{
    BundleTypes::Starter, true, {"starterbundle_dark"}, {"starterbundle_dark_sale"}};
const Shelf kProductIDNewUserGift{BundleTypes::NewUser, false, {"newuser00", "newuser01", "newuser02"}};
const Shelf kProductIDPassPayGift{
    BundleTypes::PassPay, false, {"passpay00", "passpay01", "passpay02", "passpay03", "passpay04", "passpay05"}};
const Shelf kProductIDDailyTimePayGift{BundleTypes::DailyTimePay, false, {"dailytimepay00"}};

// `ShelfOf` searches this list, so a product on a shelf left out of it could be bought, but its
// payment would raise no event.
constexpr std::array kShelves{
    &kProductIDConsumables,        &kProductIDBundles,     &kProductIDBundlesDark, &kProductIDStarterPackage,
    &kProductIDStarterPackageDark, &kProductIDNewUserGift, &kProductIDPassPayGift, &kProductIDDailyTimePayGift};

std::string CurrentId(const Shelf& shelf, int index) {
    // During a sale, index 2 of the gems gives the prefix plus `gems02_sale`. `at` throws for an
    // index off the shelf, a negative one included.
    return fmt::format("{}{}", kIdPrefix, (UI_MainScreen::IsPromoting() ? shelf.sale : shelf.standard).at(index));
}

/// As the shop's products are: a gift whose goods the profile cannot take in full is not sold, and the store is not
/// asked, since it would take the money for less.
bool MaySell(const Shelf& shelf, int index) {
    if (PaidGifts::CanDeliver(shelf.kind, index)) return true;
    UI_HUD::TellGoodsRefused();
    return false;
}

/// A sale may begin or end between payment and delivery, so either id counts.
std::optional<int> IndexOn(const Shelf& shelf, std::string_view productId) {
    if (!productId.starts_with(kIdPrefix)) return std::nullopt;
    productId.remove_prefix(kIdPrefix.size());
    // Whole names are compared, so `bundle00` does not match `bundle00_dark`. With the prefix
    // removed, `gems04` and `gems04_sale` both give 4.
    for (int i = 0; i < std::ssize(shelf.standard); ++i)
        if (productId == shelf.standard[i] || productId == shelf.sale[i]) return i;
    return std::nullopt;
}

const Shelf* ShelfOf(std::string_view productId) {
    for (const Shelf* shelf : kShelves)
        if (IndexOn(*shelf, productId)) return shelf;
    return nullptr;
}

void Announce(BundleTypes kind, int index, const std::string& productId) {
    Events& events = *Events::Instance;
    // The pass shares the new-user event, so listeners have to tell the two apart by the product
    // id. A starter pack goes out as index -1, in line with the negative index that `BuyBundle`
    // takes for it.
    switch (kind) {
    case BundleTypes::NewUser:
    case BundleTypes::PassPay: return events.UI_FINISH_PURCHASENEWUSERGIFT(true, productId);
    case BundleTypes::DailyTimePay: return events.UI_FINISH_PURCHASEDAILYTIMEGIFT(true, productId);
    case BundleTypes::Starter: return events.UI_FINISH_PURCHASE(-1, true, true, productId);
    default: return events.UI_FINISH_PURCHASE(index, true, kind == BundleTypes::Chest, productId);
    }
}

} // namespace

void Purchaser::BuyConsumable(int index) {
    BuyProductID(CurrentId(kProductIDConsumables, index));
}

void Purchaser::BuyBundle(int index) {
    const bool dark = StateManager::DarkMode;
    BuyProductID(index < 0 ? CurrentId(dark ? kProductIDStarterPackageDark : kProductIDStarterPackage, 0)
                           : CurrentId(dark ? kProductIDBundlesDark : kProductIDBundles, index));
}

void Purchaser::BuyNewUserGift(int index) {
    if (MaySell(kProductIDNewUserGift, index)) BuyProductID(CurrentId(kProductIDNewUserGift, index));
}

void Purchaser::BuyPassPayGift(int index) {
    if (MaySell(kProductIDPassPayGift, index)) BuyProductID(CurrentId(kProductIDPassPayGift, index));
}

void Purchaser::BuyDailyTimePayGift(int index) {
    if (MaySell(kProductIDDailyTimePayGift, index)) BuyProductID(CurrentId(kProductIDDailyTimePayGift, index));
}

void Purchaser::BuyProductID(const std::string& productId) {
    // The id is captured by value, as the callback may run after the caller's string is gone.
    OsvarinSDKManager::Instance()->CallPay(
        Gorvenne_PayConfig::GetPayIDByPayName(productId), [productId] { return PurchaserSuccess(productId); },
        PurchaserFail);
}

bool Purchaser::PurchaserSuccess(const std::string& productId) {
    Log::Info("支付成功············执行成功回调");
    return Credits([&] {
        // An unknown id raises no event, so `Credits` answers false. The index can be dereferenced
        // because `ShelfOf` found the shelf by the same test.
        if (const Shelf* shelf = ShelfOf(productId)) Announce(shelf->kind, *IndexOn(*shelf, productId), productId);
    });
}

bool Purchaser::Credits(const std::function<void()>& announce) {
    // Cleared first, or the mark of an earlier purchase would count for this one. A listener that
    // marks the credit after `announce` has returned is too late to be seen.
    credited = false;
    announce();
    return credited;
}

void Purchaser::PurchaserFail() {
    Log::Info("支付失败········关闭遮罩");
    // A failure is raised on this event whatever the product was; the second argument is false
    // here and true for a success.
    Events::Instance->UI_FINISH_PURCHASE(0, false, false, "");
}

int Purchaser::GetNewUserProductIDByPayRewardString(std::string_view productId) {
    // 0 is also the first product's place, so a caller must know the kind beforehand, as from
    // `KindOf`.
    return IndexOn(kProductIDNewUserGift, productId).value_or(0);
}

int Purchaser::GetPassPayProductIDByPayRewardString(std::string_view productId) {
    return IndexOn(kProductIDPassPayGift, productId).value_or(0);
}

int Purchaser::GetDailyTimePayProductIDByPayRewardString(std::string_view productId) {
    return IndexOn(kProductIDDailyTimePayGift, productId).value_or(0);
}

std::optional<BundleTypes> Purchaser::KindOf(std::string_view productId) {
    const Shelf* shelf = ShelfOf(productId);
    return shelf ? std::optional(shelf->kind) : std::nullopt;
}

bool Purchaser::IsDarkProduct(std::string_view productId) {
    const Shelf* shelf = ShelfOf(productId);
    return shelf && shelf->isDark;
}
