#include "sdk/compliance/Gorvenne_UserMessage.h"

#include "sdk/compliance/SdkDialogs.h"

REGISTER_COMPONENT(Gorvenne_UserMessage);

void Gorvenne_UserMessage::showAge() {
    const std::optional<int> age = SdkDialogs::RatedAge();
    if (!age) {
        SetActive(false);
        return Log::Info("服务器关闭适龄显示");
    }
    Log::Info(fmt::format("sprite show age:{}", *age));
    badge->SetSprite(fmt::format("age{}", *age));
}

void Gorvenne_UserMessage::showPopUp() {
    SdkDialogs::OpenAgeReminder();
}
