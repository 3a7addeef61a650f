#include "sdk/compliance/SdkDialogs.h"

#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"

Ref<Node> SdkDialogs::Open(std::string_view path, Ref<Node> parent) {
    const Ref<Node> dialog = OsvarinSDK_ResMgr::GetInstance()->LoadByPath<Node>(std::string(path));
    dialog->SetParent(parent ? parent : OsvarinSDK_CanvasDontDestory::GetInstance()->GetCanvas());
    dialog->position = {};
    dialog->SetScale(1);
    return dialog;
}

void SdkDialogs::OpenAgeReminder(Ref<Node> parent) {
    Log::Info("显示适龄弹窗");
    Open(Layout::Named<"OsvarinSDK/prefab/other/ageAppropriate">, parent);
}

void SdkDialogs::FitPage(const Ref<Label>& text) {
    const Ref<Node> page = text ? text->Parent() : Ref<Node>();
    if (!page) return;
    page->pivot = Pivot::Top;
    page->SetSize(text->Size());
}

std::optional<int> SdkDialogs::RatedAge() {
    switch (OsvarinSDK_ConfigData::osvarin_AgeAppropriate) {
    case -1:
    case 100: return std::nullopt;
    case 0:
    case 3: return 16;
    case 2: return 12;
    default: return 8;
    }
}
