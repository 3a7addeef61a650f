/*
 * Starts the platform object, and stands between it and the game. SDKInit has to run first: until
 * then the member holds the plain base object, whose payments and videos fail. Payments are
 * refused here before they reach the platform, and adverts are held back once the removal flag is
 * set; that flag is stored and read again at start-up. The pay table is parsed on the first
 * successful request and then kept.
 */
#include "sdk/core/OsvarinSDKManager.h"

#include "engine/core/JsonReader.h"
#include "sdk/core/OsvarinSDKForAndroid.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"

#include <nlohmann/json.hpp>

// A member left out keeps its default.

void from_json(const nlohmann::json& json, OsvarinSDKManager::payAwardItem& item) {
    engine::ReadJsonMember(json, "key", item.key);
    engine::ReadJsonMember(json, "value", item.value);
    engine::ReadJsonMember(json, "isNum", item.isNum);
}

void from_json(const nlohmann::json& json, OsvarinSDKManager::PayConfigItem& item) {
    engine::ReadJsonMember(json, "action_id", item.action_id);
    engine::ReadJsonMember(json, "payid_jd", item.payid_jd);
    engine::ReadJsonMember(json, "payid_wo", item.payid_wo);
    engine::ReadJsonMember(json, "payid_ai", item.payid_ai);
    engine::ReadJsonMember(json, "productName", item.productName);
    engine::ReadJsonMember(json, "currency", item.currency);
    engine::ReadJsonMember(json, "productDesc", item.productDesc);
    engine::ReadJsonMember(json, "count", item.count);
    engine::ReadJsonMember(json, "price", item.price);
    engine::ReadJsonMember(json, "value", item.value);
}

namespace {

const std::string kRemovedAdKey = "isRemovedAD";

/// Not from the game's seeded chance: two installations must differ even if they play alike.
std::string NewInstallationId() {
    // The view leaves out the closing null, so its size is 62 and the index runs from 0 to 61.
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device entropy;
    std::uniform_int_distribution<size_t> index(0, kAlphabet.size() - 1);
    std::string id(32, ' ');
    for (char& letter : id) letter = kAlphabet[index(entropy)];
    return id;
}

std::string InstallationId() {
    constexpr std::string_view kKey = "osvarin_sdk_openid_uuid";
    Log::Info("------l" + Preferences::GetString(kKey));
    // An id is made only when none is stored, so that an installation keeps the one it has.
    if (Preferences::GetString(kKey).empty()) Preferences::SetString(kKey, NewInstallationId());
    return Preferences::GetString(kKey);
}

} // namespace

void OsvarinSDKManager::SDKInit() {
    using Config = OsvarinSDK_ConfigData;
    // Destroys the base object that the member started with, so a pointer taken to it earlier
    // dangles. The platform reads below need the new object.
    sdk = std::make_unique<OsvarinSDKForAndroid>();
    Config::getOnlineDataId = ReplaceAll(Config::getOnlineDataId, "qgame_", "");
    isRemovedAD = OsvarinSDK_StorageMgr::GetInstance()->GetBool(kRemovedAdKey, false, true);
    dataVersion = Preferences::GetInt("osvarin_sdk_online_version");
    platformString = sdk->getPlatformString();
    platform = sdk->platform();
    openid_uuid = Config::openid_uuid = InstallationId();
    sdk->Init();
}

void OsvarinSDKManager::CallPay(int actionId, std::function<bool()> success, std::function<void()> fail) {
    // Refers to the caller's callback, so it must not be used after the move at the end. A refusal
    // runs that callback before this function returns.
    const auto refuse = [&](std::string_view reason) {
        Log::Warning(reason);
        if (fail) fail();
    };
    // A paid order that its own callback does not credit is offered to this handler, and without
    // one it would have no taker.
    if (!payOutAwarding) return refuse("没有注册补单奖励派发方法,无法发起支付");
    Log::Warning(isOpenPay() ? "支付开关：True" : "支付开关：False");
    if (!isOpenPay()) return refuse("支付开关关闭");
    Log::Warning(fmt::format("发起支付，action_id为：{}", actionId));
    sdk->CallPay(actionId, std::move(success), std::move(fail));
}

const std::optional<std::vector<OsvarinSDKManager::PayConfigItem>>& OsvarinSDKManager::getPayDataList() {
    // A missing file is not cached: the caller gets an empty optional, and the next call looks for
    // the file again.
    if (payConfigCache) return payConfigCache;
    const auto text = OsvarinSDK_ResMgr::GetInstance()->Load<std::string>("OsvarinSDK_PayData", false, true);
    if (!text) {
        Log::Warning("OsvarinSDK_PayData 文件不存在");
        return payConfigCache;
    }
    try {
        // The cache is assigned after the parse has succeeded, so a damaged table leaves it empty
        // and throws again on the next call.
        return payConfigCache = ReadPayData(*text);
    } catch (const std::runtime_error&) {
        Log::Warning("OsvarinSDK_PayData 格式异常");
        throw;
    }
}

std::vector<OsvarinSDKManager::PayConfigItem> OsvarinSDKManager::ReadPayData(const std::string& text) {
    std::string problem;
    if (const std::optional<nlohmann::json> table = engine::ReadJson<nlohmann::json>(text, &problem)) {
        try {
            return table->get<std::vector<PayConfigItem>>();
        } catch (const nlohmann::json::exception& error) {
            // The library's exceptions do not derive from runtime_error, hence two handlers. Both
            // lead, like unreadable text, to the one throw below.
            problem = error.what();
        } catch (const std::runtime_error& error) {
            problem = error.what();
        }
    }
    throw std::runtime_error("OsvarinSDK_PayData: " + problem);
}

void OsvarinSDKManager::showRewardVideo(std::function<void()> success, std::function<void()> fail) {
    // The removal flag is not asked here, so rewarded videos stay available after RemoveAD.
    sdk->showRewardVideo(std::move(success), std::move(fail));
}

void OsvarinSDKManager::ShowAdvert(void (OsvarinSDKBase::*show)()) {
    // The call through the member pointer is still virtual: a pointer that names the base's
    // function runs the platform's override.
    if (!isRemovedAD) (*sdk.*show)();
}

void OsvarinSDKManager::RemoveAD() {
    isRemovedAD = true;
    OsvarinSDK_StorageMgr::GetInstance()->SetBool(kRemovedAdKey, true, true);
    sdk->RemoveAD();
    // The flag stops later banners, but one already on screen has to be hidden.
    sdk->hideBanner();
}

void OsvarinSDKManager::DotGameStart(const std::string& mode, int value) {
    Log::Info("---dot start");
    sdk->DotGameStart(mode, value);
}
