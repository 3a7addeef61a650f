/*
 * Holds the balance in memory and writes it to storage as text. AddCoin sets, stores and then
 * announces it, so listeners read the new value.
 */
#include "sdk/framework/rewards/OsvarinSDK_CoinData.h"

#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"

std::string OsvarinSDK_CoinData::CoinText() {
    // Seven significant digits: 1234567 stays whole, while 12345678 becomes 1.234568E+07.
    return fmt::format("{:.7G}", _coin);
}

void OsvarinSDK_CoinData::OnInit() {
    const std::optional<float> stored = ParseFloat(
        OsvarinSDK_StorageMgr::GetInstance()->GetString(OsvarinSDK_GlobalValue::Key_Gold, CoinInitVal, false));
    if (stored && std::isfinite(*stored)) SetCoin(*stored);
}

bool OsvarinSDK_CoinData::AddCoin(float addCoin, float /*delayTime*/) {
    // Taking 30 asks whether 30 is covered. Adding 30 asks about -30, which a balance of 0 or more
    // covers.
    if (!CheckCoinEnough(-addCoin)) return false;
    SetCoin(_coin + addCoin);
    OsvarinSDK_StorageMgr::GetInstance()->SetString(OsvarinSDK_GlobalValue::Key_Gold, CoinText(), false);
    OsvarinSDK_EventCenter::GetInstance()->EventTrigger(ON_COIN_CHANGE);
    return true;
}
