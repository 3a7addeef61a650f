/*
 * Writes the wallet's text into the label whenever the balance is announced.
 */
#include "sdk/framework/rewards/OsvarinSDK_CoinLable.h"

#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/rewards/OsvarinSDK_CoinData.h"

REGISTER_COMPONENT(OsvarinSDK_CoinLable);

void OsvarinSDK_CoinLable::Start() {
    const auto events = OsvarinSDK_EventCenter::GetInstance();
    events->AddEventListener(OsvarinSDK_CoinData::ON_COIN_CHANGE, this,
                             [this] { txt->SetText(OsvarinSDK_CoinData::CoinText()); });
    // Fills the label at once instead of at the next change. Other listeners to the event hear
    // this too.
    events->EventTrigger(OsvarinSDK_CoinData::ON_COIN_CHANGE);
}
