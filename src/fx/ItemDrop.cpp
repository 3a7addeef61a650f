/*
 * Runs a drop as one timed coroutine that restores the shadow's alpha and the floater before it
 * hides the item, so the object can be shown again.
 */
#include "fx/ItemDrop.h"

REGISTER_COMPONENT(ItemDrop);

Sequence ItemDrop::ShowIngredient(Enums::ItemType type, Vec2 position) {
    constexpr Vec2 kTopCentre{0, 1};
    GetNode().SetWorldPosition(position);
    ItemSprite->ShowAtNativeSize(ToString(type));
    ItemSprite->position = {};
    ItemSprite->SetScale(0);
    ScaleTo(ItemSprite, 1, 0.25f).Ease(Ease::OutBack);
    Tint(ItemSprite, Color::White * 3, Color::White, 0.25f);
    co_await Seconds(1);

    const float shadowAlpha = Shadow->Alpha();
    // The floater works on this same sprite and would interfere with the move.
    Floater->SetEnabled(false);
    FadeTo(Shadow, 0, 0.3f);
    MoveToWorld(ItemSprite, kTopCentre, 0.3f).Ease(Ease::InQuint);
    co_await Seconds(2.4f);

    Shadow->SetAlpha(shadowAlpha);
    Floater->SetEnabled(true);
    SetActive(false);
}
