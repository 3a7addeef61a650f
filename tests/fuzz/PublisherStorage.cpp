// What the publisher's side keeps in the save, as it reads it again: the input as the stored text of its registry of
// keys and of the paid orders that wait for their goods, each read and written back as the SDK does when a key is
// touched, a key is set from the developer panel, or an order is taken, changed or looked for. A stored text that
// cannot be read throws a runtime_error; any other exception that escapes, and any crash, is a fault of a reader.
#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "support/FuzzSupport.h"

#include <stdexcept>

using namespace engine;

namespace {

void TakeOrders(const std::string& stored) {
    Preferences::SetString("osvarin_OrderBO", stored);
    OsvarinSDKBase sdk;
    for (const auto& take : std::initializer_list<std::function<void()>>{
             [&] { sdk.checkPayOrderBaseLocal(); },
             [&] { sdk.setOrderBOBaseLocal("1", "give"); },
             [&] { sdk.addOrderBOBaseLocal({.orderId = "2", .name = "gems", .action_id = 101, .state = "buy"}); },
         }) {
        try {
            take();
        } catch (const std::runtime_error&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    Preferences::OpenInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string stored(fuzz::Bytes(data, size));
    OsvarinSDK_StorageMgr& storage = *OsvarinSDK_StorageMgr::GetInstance();
    Preferences::DeleteAll();
    Preferences::SetString("allKey", stored);
    for (const auto& [key, typeName] : storage.GetAllKey()) {
        storage.GetValInBuriedPointInfo(typeName, key);
        storage.FixedKey(key, "1");
    }
    storage.GetInt("level", 1, true);
    storage.DelateKey("level", true);
    TakeOrders(stored);
    return 0;
}
