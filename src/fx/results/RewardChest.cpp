/*
 * Plays a chest's moves as short tweens on the chest, lid, shadow, dust and glow nodes, which the
 * methods share. The caller supplies the order: Dress, then a drop, Land, MakeRoom if the chest
 * stood in the panel, Open, one CoughUp for each card, and FadeAway. The drops start their tweens
 * and return at once, so the caller has to wait before it calls Land.
 */
#include "fx/results/RewardChest.h"

#include "battle/hud/UI_PausePopup.h"
#include "data/ColorList.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/SpriteAnimation.h"
#include "fx/AnimationList.h"

using Enums::SoundClips;

REGISTER_COMPONENT(RewardChest);

Wait RewardChest::Tapped() {
    return Until([] { return PressUtil::GetPress() && !UI_PausePopup::IsOn; });
}

void RewardChest::Dress(std::string shut, std::string opened) {
    Chest->ShowAtNativeSize(std::move(shut));
    openedStem = std::move(opened);
}

void RewardChest::DropIntoPanel() {
    FadeTo(ChestShadow, 0.4f, 0.5f).Ease(Ease::OutBounce);
    Drop(Chest->position.y);
}

void RewardChest::DropOntoFloor() {
    MoveY(ChestShadow, kOpeningHeight, 0.4f);
    Fade(ChestShadow, 0, 1, 0.5f);
    Drop(kOpeningHeight);
}

void RewardChest::Drop(float height) {
    // The rays take the colour of the glow but keep their own transparency.
    rays->color = ChestGlow->color.WithAlpha(rays->Alpha());
    ChestDust->sprite->position.y = height;
    Chest->position = {0, 50};
    FadeTo(Chest, 1, 0.3f);
    MoveY(Chest, height, 0.5f).Ease(Ease::OutBounce).Snap();
    PlaySfx(SoundClips::Slide);
}

void RewardChest::Land() {
    RaiseDust("ground_fx_", 20, 0.7f);
    PlaySfx(SoundClips::ChestOpen);
}

void RewardChest::RaiseDust(std::string frames, int framesPerSecond, float alpha) {
    ChestDust->Restart(std::move(frames), framesPerSecond, false);
    // The fade lasts as long as the frames do: 10 frames at 20 a second fade over 0.5 s.
    Fade(ChestDust, alpha, 0, static_cast<float>(ChestDust->FrameCount()) / framesPerSecond).Ease(Ease::InQuart);
}

Sequence RewardChest::MakeRoom() {
    Tweens::Complete(Chest);
    PunchScale(Chest, 1, 0.3f, 1, 1);
    Flash(Chest, ColorList::Bleach, 0.2f);
    for (const NodeArg& part : {NodeArg(Chest), NodeArg(ChestShadow)})
        MoveY(part, kOpeningHeight, 0.4f).Ease(Ease::InOutCubic);
    FadeTo(ChestShadow, 1, 0.5f);
    PlaySfx(SoundClips::Slide);
    // Ends 0.05 s before the leap does; the first CoughUp completes what is left of it.
    co_await Seconds(0.35f);
}

void RewardChest::Open() {
    Chest->ShowAtNativeSize(openedStem + "_open");
    ChestLid->ShowAtNativeSize(Chest->SpriteName() + "_lid");
    // Needs the open sprite in place, since the lid sits at that sprite's height, less 1.
    ChestLid->position.y = ChestOpenGlow->position.y = Chest->Height() - 1;
    ChestLid->SetActive(true);
    ChestOpenGlow->SetActive(true);

    ChestDust->sprite->position = ChestShadow->position;
    ChestDust->sprite->scale = ChestDust->sprite->scale * 2;

    ScaleTo(rays, 2.4f, 0.6f).Ease(Ease::OutQuart);
    ScaleTo(shockwave, 7, 0.6f).Ease(Ease::OutQuart);
    Fade(shockwave, 0.9f, 0, 0.6f);
    sparks->Emit(36);
    sparks->Play();
}

void RewardChest::CoughUp(float speed) {
    RaiseDust("poof_fx_", 30, 0.3f);
    sparks->Emit(14);
    PlayVariedSfx(SoundClips::ChestItem, 0.9f, 1.2f);

    // The last hop must be finished before its height is read below, or the hops would add up and
    // the chest would creep upwards.
    Tweens::Complete(Chest);
    Flash(Chest, Color{3, 3, 3, 1}, 0.3f * speed);
    PunchScale(Chest, Vec2{0.2f, 0}, 0.2f * speed, 2, 1);
    MoveY(Chest, Chest->position.y + 20, 0.3f * speed).Ease(AnimationList::BounceJump);

    Tweens::Complete(ChestLid);
    PunchScale(ChestLid, Vec2{0.1f, 0}, 0.3f * speed);
    MoveY(ChestLid, ChestLid->position.y + 10 / Chest->scale.y, 0.4f * speed).Ease(AnimationList::BounceJump);
}

void RewardChest::FadeAway() {
    sparks->Stop();
    FadeTo(Chest, 0, 0.3f);
    FadeTo(ChestShadow, 0, 0.3f);
}

Vec2 RewardChest::Mouth() const {
    return VectorX::AddOffsetY(Chest->WorldPosition(), 40);
}
