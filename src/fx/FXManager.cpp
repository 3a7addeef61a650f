/*
 * Sets up the effect pools of a scene and plays bursts, camera shakes and hits. The lobby gets the
 * feedback pool, battles get those for multipliers, damage and words, and both share flights and
 * bursts.
 */
#include "fx/FXManager.h"

#include "data/ColorList.h"
#include "fx/AnimationList.h"
#include "fx/pooled/CollectionFXobj.h"
#include "fx/pooled/DamageFXobj.h"
#include "fx/pooled/MultiplierFXobj.h"
#include "fx/pooled/TextFXobj.h"
#include "fx/pooled/UI_CollectFeedback.h"

REGISTER_COMPONENT(FXManager);

void FXManager::Wake() {
    Instance = this;
    // The counter is static, so a count left by an earlier scene would carry over.
    FlyingFigCounter = 0;
    if (inLobby) {
        FeedbackFXPool = CreatePool<UI_CollectFeedback>(Layout::Named<"Prefabs/Fx/FeedbackItemFXobj">, FxNest, 4);
    } else {
        const Ref<Node> wordsNest = Child("wordsNest");
        MultiplierFXPool = CreatePool<MultiplierFXobj>(Layout::Named<"Prefabs/Fx/MultiplierFXobj">, wordsNest, 6);
        DamageFXPool = CreatePool<DamageFXobj>(Layout::Named<"Prefabs/Fx/DamageFXobj">, wordsNest, 8);
        TextFXPool = CreatePool<TextFXobj>(Layout::Named<"Prefabs/Fx/TextFXobj">, wordsNest, kPraiseWords);
    }
    CollectionPool = CreatePool<CollectionFXobj>(Layout::Named<"Prefabs/Fx/CollectionFXobj">, FxNest, 60);
    AnimatedFXPool = CreatePool<AnimatedFXobj>(Layout::Named<"Prefabs/Fx/AnimatedFXobj">, FxNest, 50);
}

void FXManager::ShowAnimatedFX(Enums::AnimatedFXtype type, Vec2 position) {
    if (const Ref<AnimatedFXobj> burst = GetAnimatedFXobj(type)) burst->Burst(position);
}

Ref<AnimatedFXobj> FXManager::GetAnimatedFXobj(Enums::AnimatedFXtype type) {
    const Ref<AnimatedFXobj> effect = Find(AnimatedFXPool, "AnimatedFXobj");
    if (effect) effect->UpdateByType(type, inLobby);
    return effect;
}

void FXManager::ShakeCamera(int pixels, float duration) {
    const Ref<Node> shaker = Scenes::Find(shakerName);
    // Finishes a shake that still runs, so that two tweens never pull at the position together. A
    // shake of 8 then starts at (8, -4) and swings back to zero.
    Tweens::Complete(shaker);
    shaker->position = {pixels, -pixels / 2};
    MoveTo(shaker, {}, duration).Ease(Ease::OutElastic).Snap();
}

Sequence FXManager::AnimateDamageHit(Ref<Node> sprite, int shake) {
    constexpr float kShakeSeconds = 0.5f;
    if (!sprite) co_return;
    Tint(sprite, ColorList::Bleach, Color::White, 0.7f);

    // Each hit takes back just its own shift, so that hits which overlap leave the sprite where it stood.
    float shift = 0;
    for (float t = 0; t <= 1; t += Time::Delta / kShakeSeconds) {
        const float wanted = shake * AnimationList::Shake.Evaluate(t);
        // Moves by the change since the last frame. With a shake of 10 the curve starts at 0.5,
        // which adds 5; at its peak the wanted shift is 10, which adds 5 more.
        sprite->position.x += wanted - std::exchange(shift, wanted);
        co_await NextFrame();
        // The sprite may have gone during the wait.
        if (!sprite) co_return;
    }
    // The curve does not end at 0, so part of the shift is still on the sprite here.
    sprite->position.x -= shift;
}
