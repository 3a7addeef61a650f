// Paid orders that have yet to reach the player.

#include "app/GeneralManager.h"
#include "app/lobby/IdleLobby.h"
#include "app/lobby/UI_MainScreen.h"
#include "events/Gorvenne_PayConfig.h"
#include "events/Gorvenne_StoreGridWidget.h"
#include "events/Purchaser.h"
#include "sdk/core/OsvarinSDKManager.h"

#include <set>

namespace {

constexpr float kOrderCheckDelay = 2.5f;

/// Such an order stays with the store, which may offer it any number of times.
void ReportUnknownOrder(int actionID) {
    static std::set<int> reported;
    if (reported.insert(actionID).second)
        Log::Warning(fmt::format("order {} matches no product; it is kept", actionID));
}

} // namespace

Sequence GeneralManager::DistributePayOutReward() {
    co_await Seconds(kOrderCheckDelay);
    OsvarinSDKManager::Instance()->checkPayOrder();
}

bool GeneralManager::PayOutReward(int actionID) {
    const std::string productId = Gorvenne_PayConfig::GetPayGameNameByPayID(actionID);
    const auto kind = static_cast<Enums::BundleTypes>(Gorvenne_PayConfig::GetPayBundleTypeByPayID(actionID));
    if (!HasName(kind) || !Purchaser::KindOf(productId)) {
        ReportUnknownOrder(actionID);
        return false;
    }
    if (!IsLobbyIdle()) return false;

    Log::Info(fmt::format("................补单ID:{}", actionID));
    if (Gorvenne_StoreGridWidget::Instance->outSideOpenStorePayOutReward(kind, productId)) return true;
    // The confirmation popup credits the shop's goods, and records a bundle as bought, as after a live purchase.
    UI_MainScreen::Instance->outSideOpenShopPayOutReward();
    return Purchaser::PurchaserSuccess(productId);
}
