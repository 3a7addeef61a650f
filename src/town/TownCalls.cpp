#include "town/TownCalls.h"

#include "fx/FXManager.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "tutorial/TutorialManager.h"

void PlayFX(Enums::AnimatedFXtype type, NodeArg at, Vec2 offset) {
    if (FXManager::Instance) FXManager::Instance->ShowAnimatedFX(type, Screen::ToWorld(at->ScreenPosition() + offset));
}

void SendDot(Dot dot) {
    OsvarinSDKManager::Instance()->CustomEventDot(Gorvenne_PointConifg::GetPointString(dot));
}

bool StartMomentOnce(Enums::TutorialMoment moment) {
    if (TutorialManager::IsTutorialized(moment)) return false;
    TutorialManager::Play(moment);
    return true;
}
