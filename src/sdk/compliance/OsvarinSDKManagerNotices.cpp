// The notices that the facade shows: the ISBN line, the age badge, and the privacy icon and dialog.

#include "sdk/compliance/OsvarinSDK_Yinsi.h"
#include "sdk/compliance/SdkDialogs.h"
#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"

namespace {

const std::string kAgeBadge = "osvarin_shiling";
const std::string kPrivacyIcon = "osvarin_yinsiIcon";

enum PrivacyView { kConsent = 1, kPolicy, kAgreement };

bool HasChild(const Node& node, const std::string& name) {
    return std::ranges::any_of(node.OwnedChildren(), [&](const auto& child) { return child->name == name; });
}

Ref<Sprite> AddImageButton(Node& holder, const std::string& name, const std::string& image) {
    const Ref<Sprite> button = holder.AddChild<Sprite>(name);
    if (const SpriteFrame* frame = OsvarinSDK_ResMgr::GetInstance()->Load<SpriteFrame>(image, false, true))
        button->SetFrame(*frame);
    button->MakePixelPerfect();
    button->collider.enabled = true;
    return button;
}

bool PrivacyNoticesAreOn(const OsvarinSDKBase& sdk) {
    if (sdk.isProtocol != 1 && sdk.isProtocol != -1) return true;
    Log::Info("服务器关闭隐私协议");
    return false;
}

} // namespace

Ref<Node> OsvarinSDKManager::ShowIsbn(Ref<Node> parent) {
    if (isbnObj) {
        Log::Info("isbn已存在");
        return isbnObj;
    }
    const std::string text = sdk->GetIsbnTest();
    Log::Info("  GetIsbnTest isbn:" + text);
    if (text.empty()) {
        Log::Info("isbn为空");
        return nullptr;
    }
    isbnObj = SdkDialogs::Open(Layout::Named<"OsvarinSDK/prefab/other/isbn">, parent);
    isbnObj->Child<Label>("mask/Text")->SetText(ReplaceAll(text, "~", "\n"));
    hideBanner();
    return isbnObj;
}

void OsvarinSDKManager::HideIsbn() {
    if (isbnObj) isbnObj->SetActive(false);
}

void OsvarinSDKManager::showAge(Ref<Node> obj, Ref<Node> parent) {
    if (!obj || HasChild(*obj, kAgeBadge)) return;
    const std::optional<int> age = SdkDialogs::RatedAge();
    if (!age) return Log::Info("服务器关闭适龄显示");
    const Ref<Sprite> badge = AddImageButton(*obj, kAgeBadge, fmt::format("image/ageAppropriate/age{}", *age));
    badge->SetScale(1.5f);
    badge->clicked.Subscribe(this, [parent] { SdkDialogs::OpenAgeReminder(parent); });
}

void OsvarinSDKManager::showYinsiIcon(Ref<Node> obj) {
    if (!PrivacyNoticesAreOn(*sdk)) return;
    if (!obj || HasChild(*obj, kPrivacyIcon) || OsvarinSDK_ConfigData::osvarin_AgeAppropriate == 0) return;
    AddImageButton(*obj, kPrivacyIcon, "image/ysxy")->clicked.Subscribe(this, [this] {
        Log::Info("显示适龄弹窗");
        showYSConfirm(kPolicy, nullptr);
    });
}

void OsvarinSDKManager::showYSConfirm(int type, Ref<Node> parent) {
    if (!PrivacyNoticesAreOn(*sdk) || (type == kConsent && OsvarinSDK_Yinsi::HasAgreed())) return;
    const auto dialog =
        SdkDialogs::Open(Layout::Named<"OsvarinSDK/prefab/other/yinsiConfirm">, parent)->Require<OsvarinSDK_Yinsi>();
    if (type != kPolicy && type != kAgreement) return;
    dialog->hideConfirm();
    dialog->showDetial(type == kPolicy ? OsvarinSDK_Yinsi::kPolicy : OsvarinSDK_Yinsi::kAgreement);
}
