#include "app/GeneralManager.h"

#include "app/Boot.h"
#include "app/screen/AndroidBackButton.h"
#include "app/widgets/UI_MessageBanner.h"
#include "data/LanguageManager.h"
#include "data/SoundManager.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "data/tables/Table.h"
#include "engine/services/Localization.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "events/Gorvenne_PayConfig.h"
#include "events/Purchaser.h"
#include "events/firstpay/Gorvenne_FirstPayDB.h"
#include "events/online/Gorvenne_OnLineDB.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/packs/Gorvenne_OnLineCalu.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"
#include "map/settings/UI_SettingsPopup.h"
#include "profile/UserProfile.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/services/AnalyticsManager.h"
#include "sdk/services/PushNotifications.h"

REGISTER_COMPONENT(GeneralManager);
REGISTER_COMPONENT(DoNotDestroyMe);

namespace {

/// The first character of a text, as it shows, that the game's typeface has no glyph for: it would show as a box.
std::optional<char32_t> FirstUndrawable(std::string_view text) {
    for (const Letter& letter : ParseMarkup(text))
        if (letter.character != U'\n' && !Font::Current().Measure(letter.character).provided) return letter.character;
    return std::nullopt;
}

/// The balance values and the tables have read the remote settings by now. What they left is a text, read when it
/// shows, or a name that the game does not know.
void CheckRemoteSettings() {
    for (const std::string& key : RemoteSettings::Keys()) {
        const bool text = Localization::Has(key) || key == UI_SettingsPopup::SocialPageKey;
        if (!text && !RemoteSettings::WasAsked(key))
            RemoteSettings::Refuse(key, "the game has no value, row or text of that name");
        if (!text) continue;
        const std::optional<std::string> remote = RemoteSettings::GetText(key);
        if (!remote)
            RemoteSettings::Refuse(
                key, fmt::format("{} is not a text, and the game's own is kept", RemoteSettings::Written(key)));
        // The screen that shows it fills in the placeholders of the game's own.
        if (!remote || !Localization::Has(key)) continue;
        if (const std::optional<std::string> why = Localization::CannotReplace(Localization::Own(key), *remote))
            RemoteSettings::Refuse(key, fmt::format("{}, and the game's own is kept", *why));
        else if (const std::optional<char32_t> character = FirstUndrawable(*remote))
            RemoteSettings::Refuse(key, fmt::format("it holds U+{:04X}, which the game's typeface cannot draw, and the "
                                                    "game's own is kept",
                                                    static_cast<std::uint32_t>(*character)));
    }
}

} // namespace

void GeneralManager::Wake() {
    if (Instance) return Destroy();
    Instance = this;
    Scenes::MakePersistent(this);
    Boot::DetectNotch();
    // Said when saving first fails, and again when the player quits while it still does.
    Preferences::OnFailure([] { UI_MessageBanner::Tell(LanguageManager::Get("save_failed"), true); });

    GetNode().AddComponent<AndroidBackButton>();
    Analytics = GetNode().AddComponent<AnalyticsManager>();
    GetNode().AddComponent<PushNotifications>();
    LoadTablesAndProfile();
    Purchaser = GetNode().AddComponent<::Purchaser>();
    GetNode().AddComponent<Gorvenne_OnLineCalu>();
    LanguageManager::Setup();
    UserProfile::DisparityCheck();
    OsvarinSDKManager::Instance()->payOutAwarding = PayOutReward;
    Run(DistributePayOutReward());
}

void GeneralManager::LoadTablesAndProfile() {
    // The start's check read the files alone, so a fault here comes of the remote rows.
    const int faults = Table::Faults();
    FixedTables::Load();
    HeroDB::Init();
    if (Table::Faults() > faults) {
        Log::Warning(Table::FirstFault() + "; the remote rows are left out");
        Table::LeaveOutRemoteRows();
        FixedTables::Load();
        HeroDB::Init();
    }
    UserProfile::Init();
    Gorvenne_PayConfig::Init();
    Gorvenne_FirstPayDB::Init();
    Gorvenne_TotalPayDB::Init();
    Gorvenne_PassPayDB::Init();
    Gorvenne_NewUserRewardDB::Init();
    Gorvenne_OnLineDB::Init();
    Gorvenne_DailyTimePayDB::Init();
    AmuletDB::Init();
    CheckRemoteSettings();
}

void GeneralManager::PlayAd() {
    AdSuccessful = false;
    WaitForAds = true;
    SoundManager::Instance->FadeMusic(true);
    OsvarinSDKManager::Instance()->showRewardVideo([] { FinishAd(true); }, CancelAdsError);
}

void GeneralManager::CancelAdsError() {
    FinishAd(false);
}

void GeneralManager::FinishAd(bool watched) {
    AdSuccessful = watched;
    WaitForAds = false;
    SoundManager::Instance->FadeMusic(false);
}
