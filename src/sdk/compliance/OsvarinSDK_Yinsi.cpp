#include "sdk/compliance/OsvarinSDK_Yinsi.h"

#include "app/popups/PopupHelper.h"
#include "data/LanguageManager.h"
#include "engine/ui/Picture.h"
#include "sdk/compliance/SdkDialogs.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/framework/OsvarinSDKTimer.h"
#include "sdk/net/OsvarinSDK_WebRequest.h"

REGISTER_COMPONENT(OsvarinSDK_Yinsi);

namespace {

constexpr std::string_view kAgreedKey = "osvarin_huawei_needShowOk";
constexpr int kMostPages = 12;

/// Each of the publisher's companies has its own documents.
std::string DocumentFolder() {
    static const OrderedMap<std::string, std::string> kFolders{
        {"Osvarin", "osvarin"},
        {"Osvarin Games", "osvarin-games"},
        {"Osvarin Interactive", "osvarin-interactive"},
        {"Osvarin Network", "osvarin-network"},
        {"Osvarin Culture", "osvarin-culture"},
        {"Tarnvel", "tarnvel"},
    };
    return fmt::format("{}/comm/company/{}/app/src/main/assets/", PublisherService::DocumentRoot(),
                       kFolders.Get(OsvarinSDK_ConfigData::companyName, "osvarin"));
}

} // namespace

bool OsvarinSDK_Yinsi::HasAgreed() {
    return Preferences::GetInt(kAgreedKey) != 0;
}

void OsvarinSDK_Yinsi::Wake() {
    for (const char* name : {"sure", "no", "yinsi", "user", "closeYS", "closeUserDesc"})
        PopupHelper::RegisterButton(Child(name), this, [this, name] { clickCall(name); });
}

void OsvarinSDK_Yinsi::clickCall(std::string_view type) {
    if (type == "sure") sureClick();
    if (type == "yinsi") showDetial(kPolicy);
    if (type == "user") showDetial(kAgreement);
    if (type == "closeYS") CloseView(*ysNd);
    if (type == "closeUserDesc") CloseView(*userDescNd);
}

void OsvarinSDK_Yinsi::sureClick() {
    Preferences::SetInt(kAgreedKey, 1);
    Destroy();
}

void OsvarinSDK_Yinsi::CloseView(Node& view) {
    view.SetActive(false);
    if (!confirm->IsActive()) Destroy();
}

void OsvarinSDK_Yinsi::showDetial(std::string_view type) {
    if (type == kAgreement) {
        showUserDesc();
        if (userContent->ChildCount() == 0 && !fetchingPages) setImage(DocumentFolder() + "agreement_", 1);
        return;
    }
    ysNd->SetActive(true);
    // The policy, or else the player's own words for its absence: what kept it away, an address or a status, is
    // for the log. Its scroll area then takes its size.
    const auto show = [label = ysContent, dialog = Ref<Node>(&GetNode())](bool failed, const std::string& text) {
        if (failed || text.empty()) Log::Warning("The privacy policy could not be fetched: " + text);
        if (!label) return;
        label->SetText(failed || text.empty() ? LanguageManager::Get("privacy_unreachable") : text);
        OsvarinSDKTimer::Once(
            0.3f, [label] { SdkDialogs::FitPage(label); }, dialog);
    };
    OsvarinSDK_WebRequest::GetInstance()->Get(DocumentFolder() + "privacypolicy.txt", show, true);
}

void OsvarinSDK_Yinsi::setImage(const std::string& path, int index) {
    fetchingPages = index <= kMostPages;
    if (!fetchingPages) return;
    const auto addPage = [=, this, alive = Ref(this)](bool failed, auto& error, std::shared_ptr<Texture> texture) {
        if (!alive) return;
        if (failed) {
            fetchingPages = false;
            Log::Info(fmt::format("Page {} of the user agreement could not be fetched: {}", index, error));
            if (index == 1) unreachable->SetActive(true);
            return Log::Info("下载失败，请检查网络，或者下载地址是否正确 ");
        }
        const Ref<Picture> page = userContent->AddChild<Picture>("page");
        page->SetTexture(std::move(texture));
        page->pivot = Pivot::Top;
        page->position.y = -userContent->Height();
        userContent->SetHeight(userContent->Height() + page->Height());
        setImage(path, index + 1);
    };
    OsvarinSDK_WebRequest::GetInstance()->GetTexture(fmt::format("{}{}.jpg", path, index), addPage, true);
}
