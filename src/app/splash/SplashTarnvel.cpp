/*
 * Arms the logo through static flags before activating it, then removes the cover when loading
 * ends or patience runs out.
 */
#include "app/splash/SplashTarnvel.h"

#include "app/splash/GorvenneIntro.h"
#include "profile/SaveLoadManager.h"
#include "sdk/services/GameServicesManager.h"

REGISTER_COMPONENT(SplashTarnvel);

void SplashTarnvel::Wake() {
    GorvenneIntro::ArmForLobby();
    GorvenneIntro::waitISBN = true;
    logo->SetActive(true);
    Run(RemoveCover());
}

Sequence SplashTarnvel::RemoveCover() {
    constexpr float kPoll = 0.25f;
    if (SaveLoadManager::IsNewBuild()) co_await Seconds(1.5f);
    // At 0.25 seconds a poll, 10 seconds of patience allow at most 40 polls.
    for (float patience = 10; GameServicesManager::AndroidLoading && patience > 0; patience -= kPoll)
        co_await Seconds(kPoll);
    Fader->Destroy();
}
