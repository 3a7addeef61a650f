#pragma once

#include "fx/FXManager.h"

/// Plays an effect at a node, `offset` interface units from it.
inline void PlayFX(Enums::AnimatedFXtype type, NodeArg at, Vec2 offset = {}) {
    FXManager::Instance->ShowAnimatedFX(type, Screen::ToWorld(at->ScreenPosition() + offset));
}
