#include "app/GeneralManager.h"

#include "app/Boot.h"
#include "app/screen/AndroidBackButton.h"
#include "data/LanguageManager.h"
#include "data/SoundManager.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "data/tables/StoreDB.h"
#include "profile/UserProfile.h"
#include "sdk/core/OsvarinSDKManager.h"

REGISTER_COMPONENT(GeneralManager);
REGISTER_COMPONENT(DoNotDestroyMe);

void GeneralManager::Wake() {
    if (Instance) return Destroy();
    Instance = this;
    Scenes::MakePersistent(this);
    Boot::DetectNotch();

    GetNode().AddComponent<AndroidBackButton>();
    // UNBUILT (sdk): add AnalyticsManager and PushNotifications here.
    LoadTablesAndProfile();
    // UNBUILT (events): add Purchaser and Gorvenne_OnLineCalu here.
    LanguageManager::Setup();
    UserProfile::DisparityCheck();
    // UNBUILT (events): PayOutReward as the re-delivery callback, and DistributePayOutReward.
}

void GeneralManager::LoadTablesAndProfile() {
    Tuning::Init();
    EnemyDB::Init();
    LevelDB::Init();
    ArenaDB::Init();
    StoreDB::Init();
    HeroDB::Init();
    UserProfile::Init();
    // UNBUILT (events): the pay table and the six gift tables here.
    AmuletDB::Init();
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
