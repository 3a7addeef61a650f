// What the facade asks of the publisher's service: the online parameters, the goods and the real-name status.

#include "sdk/compliance/SdkDialogs.h"
#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"
#include "sdk/net/OsvarinSDK_WebRequest.h"
#include "sdk/net/ServiceReplies.h"

namespace {

using Goods = OsvarinQueryGameGoodsReturnInfo;
using GoodsCallback = std::function<void(const Goods&)>;

const std::string kStoredGoodsKey = "queryGameGoods";
constexpr int kFreshCode = 200;
constexpr int kStoredCode = 201;

// Callers pass the whole URL, built on MiniBase or ApiRoot.
void GetAbsolute(const std::string& url, OsvarinSDK_WebRequest::TextCallback callback) {
    OsvarinSDK_WebRequest::GetInstance()->Get(url, std::move(callback), true);
}

void LogConfiguration(const loginRepon::GameConfig& config) {
    Log::Info(
        fmt::format("serverVersoin:{} isOpenVideo:{} trackNum:{} isbn:{} ad_track_log:{} isOpenPay_ios:{} isOpenPay:{}",
                    config.serverVersoin, config.isOpenVideo, config.trackNum, config.isbn, config.ad_track_log,
                    config.isOpenPay_ios, config.isOpenPay));
}

// Spreads one reply over the global settings and the sdk object. Until a reply has been read, they
// keep the values they had.
void ApplyLogin(const loginRepon& login, OsvarinSDKBase& sdk) {
    const loginRepon::GameConfig& config = login.gameConfig;
    OsvarinSDK_ConfigData::osvarin_AgeAppropriate = login.AgeAppropriate;
    // True only while the service names a lower version than the game's: 5 against 6 is an audit,
    // 6 against 6 is not.
    OsvarinSDK_GlobalValue::isAudit = config.serverVersoin < OsvarinSDK_ConfigData::osvarin_iosGameVersion;
    OsvarinSDK_GlobalValue::isOpenVedio = config.isOpenVideo == "1";
    // One value drives both switches, so after a login setLevelTrack finds them both on or both
    // off.
    sdk.haveTrack = sdk.Leveltrack = config.trackNum == "100";
    sdk.isbn = config.isbn;
    sdk.ad_track_log = config.ad_track_log;
    // The two payment flags read in opposite senses: 1 turns the iOS one on, and 0 the other.
    sdk.isOpenPayIOSParam = config.isOpenPay_ios == 1;
    sdk.isOpenPayParam = config.isOpenPay == 0;
}

/// The first list for the channel, else the last common one, else the first of all.
std::optional<Goods> ChooseGoods(const std::vector<Goods>& lists, const std::string& channel) {
    std::optional<Goods> choice;
    for (const Goods& list : lists) {
        if (std::ranges::count(list.Platforms, channel) > 0) return list;
        // Any list will do as a first choice, and each common one replaces it. With lists for "a",
        // "common" and "common" and the channel "b", the third is chosen; for the channel "a" the
        // first returns at once. No lists give no choice.
        if (!choice || std::ranges::count(list.Platforms, "common") > 0) choice = list;
    }
    return choice;
}

std::optional<Goods> StoredGoods() {
    const auto storage = OsvarinSDK_StorageMgr::GetInstance();
    // A missing key and a text that cannot be read both come out as no goods.
    if (!storage->JudgeHasKey(kStoredGoodsKey, true)) return std::nullopt;
    return ServiceReplies::ReadGoods(storage->GetString(kStoredGoodsKey, "", true));
}

// Tries the copy stored from an earlier answer first, then the list shipped with the game. If
// neither can be had, resolve is not called at all.
void AnswerWithoutService(OsvarinSDKManager& manager, const GoodsCallback& resolve) {
    if (const std::optional<Goods> stored = StoredGoods()) {
        resolve(*stored);
        return Log::Info("请求后台商品数据失败  读取本地存储数据");
    }
    // A reference to the manager's own field, so the file is read and a list chosen only until
    // that succeeds once. Later calls use the kept list.
    std::optional<Goods>& shipped = manager.localQueryGameGoodsConfig;
    if (!shipped) {
        const auto file = OsvarinSDK_ResMgr::GetInstance()->Load<std::string>("config/queryGameGoods");
        if (!file) return Log::Info("请求后台商品数据失败  本地json数据不存在");
        shipped = ChooseGoods(ServiceReplies::ReadGoodsLists(*file), manager.sdk->getPlatformString());
        if (!shipped) return;
    }
    resolve(*shipped);
    Log::Info("请求后台商品数据失败  读取本地json数据");
}

// Only a readable reply with the fresh code is passed on and stored. After any other, resolve is
// not called and the stored copy stays as it was.
void AnswerFromReply(const std::string& text, const GoodsCallback& resolve) {
    std::optional<Goods> goods = ServiceReplies::ReadGoods(text);
    if (!goods || goods->code != kFreshCode) return;
    Log::Info("  将请求的商品信息储存在本地呀");
    resolve(*goods);
    // Changed only after resolve has had the fresh code. The stored text then carries the other
    // code, by which a later reader can tell it is a kept copy.
    goods->code = kStoredCode;
    OsvarinSDK_StorageMgr::GetInstance()->SetString(kStoredGoodsKey, ServiceReplies::WriteGoods(*goods), true);
}

} // namespace

std::string OsvarinSDKManager::getLoginUrl() const {
    return fmt::format("{}/login/login?dataVersion={}&gameVersion={}", PublisherService::MiniBase(), dataVersion,
                       sdk->getVersion());
}

void OsvarinSDKManager::initOnlineData() {
    // The callback holds its own Ref to the manager because the reply can come after this method
    // has returned. A failed request or an unreadable reply changes no setting.
    GetAbsolute(getLoginUrl(), [self = Ref(this)](bool failed, const std::string& text) {
        if (failed) return Log::Info("gameconfig err");
        const std::optional<loginRepon> login = ServiceReplies::ReadLogin(text);
        if (!login) return;
        Log::Info("   请求在线参数：" + text);
        LogConfiguration(login->gameConfig);
        ApplyLogin(*login, *self->sdk);
    });
}

void OsvarinSDKManager::queryGameGoods(GoodsCallback resolve) {
    Log::Info("请求商品信息");
    const auto answer = [self = Ref(this), resolve](bool failed, const std::string& text) {
        // A word that is not found gives npos, which the cast turns into -1 for the test below.
        const auto code = std::ptrdiff_t(text.find("code")), data = std::ptrdiff_t(text.find("data"));
        Log::Info(fmt::format("{} {} {} {}", failed, code, data, text));
        // This only asks whether both words occur somewhere in the text; AnswerFromReply does the
        // real parsing. A reply of "{}" has neither, so it is answered from the kept lists.
        failed || code < 0 || data < 0 ? AnswerWithoutService(*self, resolve) : AnswerFromReply(text, resolve);
    };
    GetAbsolute(PublisherService::ApiRoot() + "/api/goods/queryGameGoods", answer);
}

void OsvarinSDKManager::showVerified() {
    // No request is made if the sdk does not ask for verification or the preference already holds
    // 1.
    if (!sdk->isVerified || Preferences::GetInt("osvarin_ageAppropriateOk") == 1) return;
    const std::string url = PublisherService::ApiRoot() + "/app/antiAddiction/authenticationQuery?uuid=" + openid_uuid;
    // The failure flag is not needed: a text without a readable status ends the matter here.
    GetAbsolute(url, [](bool /*failed*/, const std::string& text) {
        const std::optional<int> status = ServiceReplies::ReadAuthenticationStatus(text);
        if (!status) return;
        // Only the status: the rest of the reply may name the player.
        Log::Info(fmt::format("authenticationStatus: {}", *status));
        // The dialog opens for every status but 0 and 1, so 2 opens it.
        if (*status != 0 && *status != 1) SdkDialogs::Open(Layout::Named<"OsvarinSDK/prefab/other/verifiedDia">);
    });
}
