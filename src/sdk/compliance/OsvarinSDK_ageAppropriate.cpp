#include "sdk/compliance/OsvarinSDK_ageAppropriate.h"

#include "app/popups/PopupHelper.h"
#include "engine/services/Culture.h"
#include "sdk/compliance/SdkDialogs.h"
#include "sdk/core/OsvarinSDK_ConfigData.h"
#include "sdk/framework/OsvarinSDKTimer.h"

REGISTER_COMPONENT(OsvarinSDK_ageAppropriate);

namespace {

// The publisher's own wording, which is not ours to translate or polish.

constexpr std::string_view kEnglish =
    "1. The game is simple to play, with no realistic confrontation (battle) screen and character relationship, "
    "and no plot and story background. It is suitable for users over the age of {0} and above. For minor "
    "users from the age of {0} to the age of 18 (inclusive), it is recommended to use the game product "
    "under the supervision of their parents\n\n 2. The game is simple to play, there is no adaptation based "
    "on real history and real events, and there is no persona system in the game. There is no stranger "
    "social system based on pictures and voice in the game, and there is no tribal function\n\n 3. There "
    "is a user real name authentication system in this game. Users authenticated as minors will accept "
    "the following management: if there is payment in the game, minors shall not pay according to our settings. "
    "The state stipulates that users under the age of 8 cannot pay; For minor users over the age of 8 but "
    "under the age of 16, the single recharge amount shall not exceed 50 yuan, and the cumulative monthly "
    "recharge amount shall not exceed 200 yuan; For minor users over the age of 16, the single recharge "
    "amount shall not exceed 100 yuan, and the cumulative monthly recharge amount shall not exceed 400 "
    "yuan\n\n minor users can only provide 1-hour online game service from 20:00 to 21:00 every day on "
    "Friday, Saturday, Sunday and legal holidays. No game services will be provided to minors in any form "
    "during other periods";

constexpr std::string_view kChinese =
    "1.本游戏玩法简单,不存在写实对抗(战斗)画面和人物关系,无剧情和故事背景,适用于年满{0}周岁及以"
    "上的用户,对于{0}周岁(含)到18周岁(不含)的未成年人用户,建议在家长监护下使用游戏产品。\u00a0"
    "  2.本游戏玩法简单，没有基于真实历史和现实事件的改编内容,游戏内没有设置人物角色系统。游戏中没有"
    "基于图片和语音的陌生人社交系统，不存在部落功能。\n3.本游戏中有用户实名认证系统,认证为未成年人的"
    "用户将接受以下管理:若游戏中存在付费,则按照我们设置的情况未成年人不得进行支付，国家规定:未满8周岁"
    "的用户不能付费;8周岁以上未满16周岁的未成年人用户,单次充值金额不得超过50元人民币，每月充值金额"
    "累计不得超过200元人民币;\n 16周岁以上的未成年人用户，单次充值金额不得超过100元人民币,每"
    "月充值金额累计不得超过400元人民币。\n 未成年人用户仅可在周五、周六、周日和法定节假日每日的20"
    "时至21时进行1小时网络游戏服务。其他时间段不以任何形式为未成年人提供游戏服务。";

} // namespace

void OsvarinSDK_ageAppropriate::Start() {
    const int code = OsvarinSDK_ConfigData::osvarin_AgeAppropriate;
    const int age = SdkDialogs::RatedAge().value_or(8);
    Log::Info(fmt::format("osvarin ============AgeAppropriate={}age:{}", code == 0 ? 3 : code, age));

    const bool chinese = Culture::SystemLanguage().find("Chinese") != std::string::npos;
    bodyLabel->SetText(chinese ? fmt::format(kChinese, age) : fmt::format(kEnglish, age));
    if (!chinese) titleLabel->SetText("Age Reminder");
    badge->SetSprite(fmt::format("age{}", age));
    PopupHelper::RegisterButton(closeButton, this, &OsvarinSDK_ageAppropriate::closeDia);

    // The scroll area takes the text's size once the text is laid out, and once more a moment later.
    const Ref<Node> dialog = &GetNode();
    OsvarinSDKTimer::Once(
        0.1f,
        [label = bodyLabel, dialog] {
            SdkDialogs::FitPage(label);
            OsvarinSDKTimer::Once(
                0.3f, [label] { SdkDialogs::FitPage(label); }, dialog);
        },
        dialog);
    panel->SetScale(1);
}
