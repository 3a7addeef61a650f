/*
 * Fills a scrolling list with one row for each registered key and refills it on every storage
 * change, whoever caused it. The three buttons share one handler that tells them apart by name,
 * while the two toggles act directly on the manager that opened the panel. That manager must exist
 * before the panel wakes.
 */
#include "sdk/devpanel/OsvarinSDK_BuriedPointInfoPanel.h"

#include "app/popups/PopupHelper.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/devpanel/OsvarinSDK_BuriedPointInfoItem.h"
#include "sdk/devpanel/OsvarinSDK_BuriedPointInfoManager.h"
#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "sdk/framework/rewards/OsvarinSDK_CoinData.h"
#include "sdk/framework/tools/OsvarinSDK_OtherTool.h"

REGISTER_COMPONENT(OsvarinSDK_BuriedPointInfoPanel);

using Opener = OsvarinSDK_BuriedPointInfoManager;

void OsvarinSDK_BuriedPointInfoPanel::Wake() {
    instance = this;
    if (!OsvarinSDK_ConfigData::isVertical) window->SetScale(0.8f);
    // Each name serves both to find the node and as the command for ButtonClick. The pointers can
    // be captured because string literals live as long as the program.
    for (const char* name : {"close", "cancelAll", "addCoin"})
        PopupHelper::RegisterButton(Child(name), this, [this, name] { ButtonClick(name); });

    OsvarinSDK_EventCenter::GetInstance()->AddEventListener(OsvarinSDK_StorageMgr::ON_STORAGE_CHANGE, this,
                                                            [this] { ShowStorageInfo(); });
    ShowStorageInfo();

    // The toggles take on the present state before anything subscribes to them, so setting them
    // here cannot make or remove a button or switch the test mode.
    tog_ShowBtn->SetOn(bool(Opener::instance->showBuriedPointInfoBtnObj));
    tog_ShowLogBtn->SetOn(bool(Opener::instance->showLogBtnObj));
    tog_ShowBtn->changed.Subscribe(Opener::instance.Get(), &Opener::ShowBuriedPointBtn);
    tog_ShowLogBtn->changed.Subscribe(Opener::instance.Get(), &Opener::ShowLogBtn);
}

void OsvarinSDK_BuriedPointInfoPanel::ShowStorageInfo() {
    constexpr float kRowHeight = 138;
    const auto keys = OsvarinSDK_StorageMgr::GetInstance()->GetAllKey();
    const auto rows = OsvarinSDK_OtherTool::cloneItemsPool(itemPre, itemPa, static_cast<int>(keys.size()));
    for (int i = 0; const auto& [key, typeName] : keys) {
        // Places each row by its centre, half a row below its top edge: row 0 at -69, row 1 at
        // -207. Two rows thus fill the content height of 276 set below.
        rows[i]->position = {0, -kRowHeight * (i + 0.5f)};
        rows[i++]->Require<OsvarinSDK_BuriedPointInfoItem>()->InitInfo(key, typeName);
    }
    itemPa->SetHeight(kRowHeight * keys.size());
}

void OsvarinSDK_BuriedPointInfoPanel::ButtonClick(std::string_view eveName) {
    if (eveName == "close") {
        // Opening the panel hid the floating button, so it is shown again here, if there is one.
        Opener::instance->BaseCloseOrShowBuriedPointInfoPanel(false);
        Destroy();
    } else if (eveName == "cancelAll") {
        OsvarinSDK_StorageMgr::GetInstance()->DelateKey();
    } else if (eveName == "addCoin") {
        // Text that is not a whole number is ignored.
        if (const std::optional<int> coins = ParseInt(edi_AddGoldVal->Text())) OsvarinSDK_CoinData::AddCoin(*coins);
    }
}
