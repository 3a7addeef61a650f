#include "sdk/compliance/OsvarinSDK_verified.h"

#include "app/popups/PopupHelper.h"
#include "data/LanguageManager.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/framework/tools/OsvarinSDK_CommonSimpleTool.h"
#include "sdk/net/OsvarinSDK_WebRequest.h"
#include "sdk/net/ServiceReplies.h"

REGISTER_COMPONENT(OsvarinSDK_verified);

namespace {

constexpr int kVerified = 0;
constexpr int kRejected = 2;

bool IsDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool HasRegion(std::string_view digits) {
    constexpr std::string_view kRegions = "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x"
                                          "21x34x43x52x64x65x71x81x82x91";
    return kRegions.find(digits.substr(0, 2)) != std::string_view::npos;
}

/// Of "yyyyMMdd".
bool IsDate(std::string_view digits) {
    return DateTime::Parse(fmt::format("{}-{}-{} 00:00:00", digits.substr(0, 4), digits.substr(4, 2), digits.substr(6)))
        .has_value();
}

/// By GB 11643-1999.
char CheckCharacter(std::string_view digits) {
    constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (size_t i = 0; i < std::size(kWeights); ++i) sum += (digits[i] - '0') * kWeights[i];
    return "10x98765432"[sum % 11];
}

} // namespace

bool OsvarinSDK_verified::CheckIDCard15(std::string_view Id) {
    // Read as of this century, in which the year 00 has its leap day.
    return Id.size() == 15 && IsDigits(Id) && HasRegion(Id) && IsDate("20" + std::string(Id.substr(6, 6)));
}

bool OsvarinSDK_verified::CheckIDCard18(std::string_view Id) {
    return Id.size() == 18 && IsDigits(Id.substr(0, 17)) && HasRegion(Id) && IsDate(Id.substr(6, 8)) &&
           ToLower(std::string(Id)).back() == CheckCharacter(Id);
}

void OsvarinSDK_verified::Wake() {
    PopupHelper::RegisterButton(confirmButton, this, &OsvarinSDK_verified::confirmCall);
}

void OsvarinSDK_verified::confirmCall() {
    if (nickName->Text().empty()) return Log::Info("姓名填写有误");
    if (!CheckIDCard(verNumber->Text())) return Log::Info("非法身份证号");
    Log::Info("身份证号通过");
    checkFun();
}

void OsvarinSDK_verified::checkFun() {
    const auto answer = [dialog = Ref(this)](bool failed, const std::string& text) {
        if (failed) return Log::Info("checkFun请求post失败：" + text);
        const std::optional<int> status = ServiceReplies::ReadAuthenticationStatus(text);
        if (status == kRejected) OsvarinSDK_CommonSimpleTool::ShowToast(LanguageManager::Get("realname_rejected"));
        if (status != kVerified || !dialog) return;
        OsvarinSDK_CommonSimpleTool::ShowToast(LanguageManager::Get("realname_verified"));
        dialog->Destroy();
    };
    OsvarinSDK_WebRequest::GetInstance()->PostConfidential(
        PublisherService::ApiRoot() + "/app/antiAddiction/authenticationCheck",
        {{"idNum", verNumber->Text()}, {"realName", nickName->Text()}, {"uuid", OsvarinSDK_ConfigData::openid_uuid}},
        answer);
}
