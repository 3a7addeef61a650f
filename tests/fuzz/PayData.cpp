// What the game is told of payments: the input as the publisher's pay table, and as an answer of the native side to a
// payment or a video, as it comes back between frames. A table that cannot be read throws a runtime_error, and an
// answer that cannot is told in the log; any other exception that escapes, and any crash, is a fault of a reader.
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"
#include "support/FuzzSupport.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Bytes(data, size));
    try {
        OsvarinSDKManager::ReadPayData(text);
    } catch (const std::runtime_error&) {
    }
    OsvarinSDK_AndroidUtil::ReadAnswer(text);
    return 0;
}
