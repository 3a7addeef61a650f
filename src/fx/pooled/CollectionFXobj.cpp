/*
 * Moves one pooled icon with its glow and shadow. Dress clears what the last use left behind, so
 * it comes before a flight. Swoop can be awaited to its end, while Drop and Dart return as soon as
 * their tweens have started.
 */
#include "fx/pooled/CollectionFXobj.h"

#include "data/ColorList.h"
#include "fx/AnimationList.h"

REGISTER_COMPONENT(CollectionFXobj);

void CollectionFXobj::Dress(std::string sprite, Color glow, std::optional<float> width) {
    for (const NodeArg& part : {NodeArg(this), NodeArg(Icon), NodeArg(Glow)}) {
        Tweens::Kill(part);
        part->SetScale(1);
    }
    Icon->ShowAtNativeSize(std::move(sprite));
    // Keeps the proportions: 60 by 40 with a wanted width of 30 becomes 30 by 20. An icon of zero
    // width is skipped, since the width is the divisor.
    if (width && Icon->Width() > 0) Icon->SetSize(Icon->Size() * (*width / Icon->Width()));
    Icon->position = {};
    Icon->color = Color::White;
    Glow->color = glow;
    Shadow->SetActive(false);
}

Sequence CollectionFXobj::Swoop(Vec2 from, Vec2 to, float seconds) {
    GetNode().SetWorldPosition(from);
    GetNode().SetScale(0.5f);
    ScaleTo(this, 2, 0.8f * seconds).Ease(AnimationList::FlyCollectionScale);
    Fade(Icon, 0, 1, 0.95f * seconds).Ease(AnimationList::FlyCollectionAlpha);
    co_await MoveToWorld(this, to, seconds).Ease(AnimationList::FlyCollectionMove);

    // A flash of two frames marks the arrival.
    Icon->color = ColorList::Bleach;
    co_await NextFrame();
    co_await NextFrame();
    Icon->color = Color::White;
}

void CollectionFXobj::Drop(Vec2 from, Vec2 to, float seconds) {
    GetNode().SetWorldPosition(from);
    MoveToWorld(this, to, seconds);
    // The node travels to the target while the icon falls 40 within it, so the bounce does not
    // disturb the path.
    Icon->position.y = 40;
    MoveY(Icon, 0, seconds).Ease(Ease::OutBounce);
    Shadow->SetActive(true);
    Shadow->SetAlpha(0.2f);
    Shadow->position.y = -Icon->Width() / 2;
    DimGlow();
}

void CollectionFXobj::Dart(Vec2 from, Vec2 to, float seconds) {
    GetNode().SetWorldPosition(from);
    GetNode().SetScale(1.5f);
    MoveToWorld(this, to, seconds).Ease(Ease::InExpo);
    Fade(Icon, 1, 0.2f, seconds).Ease(Ease::InExpo);
    PunchScale(Icon, 0.5f, 0.3f * seconds);
    Glow->SetScale(1.5f);
    Glow->SetAlpha(1);
    PunchScale(Glow, 0.2f, 0.6f * seconds);
    DimGlow();
}
