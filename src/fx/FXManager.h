#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/HeroData.h"

class FXManager : public PopupHelper {
public:
    static inline Ref<FXManager> Instance;
    static inline int FlyingFigCounter = 0;
    static inline HeroPtr FigData;
    void ShowAnimatedFX(Enums::AnimatedFXtype, Vec2) {}        // UNBUILT
    void ShowFlyingItemFX(Vec2, Vec2, int, Enums::ItemType) {} // UNBUILT
};
