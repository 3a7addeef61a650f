/*
 * Passes effects and tutorial moments on to their managers; an effect asked for while there is no
 * FXManager is dropped.
 */
#include "town/TownCalls.h"

#include "fx/FXManager.h"
#include "tutorial/TutorialManager.h"

void PlayFX(Enums::AnimatedFXtype type, NodeArg at, Vec2 offset) {
    if (FXManager::Instance) FXManager::Instance->ShowAnimatedFX(type, Screen::ToWorld(at->ScreenPosition() + offset));
}

bool StartMomentOnce(Enums::TutorialMoment moment) {
    if (TutorialManager::IsTutorialized(moment)) return false;
    TutorialManager::Play(moment);
    return true;
}
