// The values that stand in for the phone's native side, as the game asks for them: the input as native.json in the
// data folder, read as the start reads it, and then every value asked for as the publisher's SDK asks, by its type. A
// file or a value that cannot be taken is refused in the log and the value's default kept; any exception that escapes,
// and any crash, is a fault of the reader.
#include "desktop/NativeStandIn.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"
#include "support/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Bridge = OsvarinSDK_AndroidUtil;
    fuzz::Folder().Write("native.json", fuzz::Bytes(data, size));
    Native::Attach(std::make_shared<NativeStandIn>(fuzz::Folder().Path()));
    for (const char* key : {"isAudit", "isOpenVideo", "isShowRate", "isVerified"}) Bridge::getBoolValue(key, false);
    for (const char* key : {"rate_index", "rate_interval", "trackNum"}) Bridge::getIntValue(key, 0);
    for (const char* key : {"isOpenPay", "isProtocol", "AgeAppropriate"}) Bridge::isOpenInt(key);
    for (const char* key : {"channel", "isbn", "apiUrl", "documentUrl"}) Bridge::GetStringValue(key);
    return 0;
}
