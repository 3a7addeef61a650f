#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/HeroData.h"
#include "fx/pooled/AnimatedFXobj.h"

class FXManager : public PopupHelper {
public:
    static inline Ref<FXManager> Instance;
    static inline int FlyingFigCounter = 0;
    static inline HeroPtr FigData;
    void ShowAnimatedFX(Enums::AnimatedFXtype, Vec2) {}        // UNBUILT
    void ShowFlyingItemFX(Vec2, Vec2, int, Enums::ItemType) {} // UNBUILT
    static inline Color CurrentColor;
    Ref<AnimatedFXobj> GetAnimatedFXobj(Enums::AnimatedFXtype) { return {}; } // UNBUILT
    void ShakeCamera(int, float) {}                                           // UNBUILT
    static Sequence AnimateDamageHit(Ref<Node>, int) { co_return; }           // UNBUILT
    void ShowDamageNumberFX(int, Vec2, Enums::TileType, bool) {}              // UNBUILT
    void ShowExtraText(Vec2, Enums::TileType, const std::string&) {}          // UNBUILT
    void ShowMultiplierFX(Enums::TileType, int, Vec2) {}                      // UNBUILT
    void ShowText(const std::string&, Vec2, Enums::TextTypes) {}              // UNBUILT
    void ShowComboText(int) {}                                                // UNBUILT
    void ShowLootFX(Vec2, int, Enums::BattleType) {}                          // UNBUILT
    void ShowBubble(Vec2, Enums::EnemyType, int) {}                           // UNBUILT
};
