/*
 * Plays the tile's longer animations as coroutines, several of which decide what becomes of the
 * tile as well. Those the battle has to wait for hold a Busy on a shared counter while they run. A
 * match is claimed in one of three ways: the tile fades away, gathers at a point, or lights up and
 * queues in ExplodingTiles until Explode is run on it. Fading and gathering end in DisableTile,
 * except for the gathering tile that stays and becomes the power tile.
 */
#include "battle/board/Tile.h"

#include "battle/Busy.h"
#include "battle/board/GameManager.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "data/ColorList.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/AnimationList.h"
#include "fx/FXManager.h"

using Enums::SoundClips;
using Effect = Enums::AnimatedFXtype;
using Kind = Enums::TileSpecialties;

namespace {

/// A tile that drops in matches the board, which is dimmed while it is claimed.
constexpr Color kGrayOutColor{0.7f, 0.7f, 0.7f, 1};
constexpr float kInfectionSeconds = 0.55f;

/// Draws back a little, then rushes in.
const Curve kGatheringCurve{{0, 0}, {0.35f, -0.08f}, {0.7f, 0.25f}, {1, 1}};

// Later tiles in a group start later and also take longer. With base D and increment I, the tile
// at place 2 waits 2I and then fades for D + 2I, so it is gone after D + 4I.
float ClaimDuration(int delay) {
    return Tuning::TileMatchFadeDuration + Tuning::TileMatchFadeIncremental * delay;
}

} // namespace

Sequence Tile::SpinIn() {
    const Busy busy(GameManager::AnimatingBoardCounter);
    const float duration = Tuning::BoardIntroDuration;
    // The glow borrows the font colour for the intro. Its old colour is kept and put back at the
    // end, since other animations start from it.
    const Color glow = std::exchange(FrameGlow->color, ColorList::GetFontColor(TileType));
    GetNode().SetScale(0.8f);
    GetNode().rotation = 90;
    RotateTo(this, 0, 0.9f * duration).Ease(Ease::OutQuint);
    Fade(TileSprite, 0, 1, 0.4f * duration);
    FadeTo(FrameGlow, 0, 0.4f * duration).Ease(Ease::InQuad);
    // The longest of the four tweens is the one awaited, so the others are over when the counter
    // is released.
    co_await ScaleTo(this, 1, duration).Ease(Ease::OutQuint);
    FrameGlow->color = glow;
}

// The tile must already have its cell. The tween is returned so that the caller can choose the
// easing and await it.
Tween Tile::SlideToCell(float seconds) {
    return MoveTo(this, Cell()->localPosition, seconds);
}

Sequence Tile::Fall(bool skyFall) {
    const Vec2 target = Cell()->localPosition;
    HighlightFrame->SetAlpha(0);
    // While the board is first filled, tiles jump to their cells without animation and without
    // holding a counter.
    if (!GameManager::GameHasStarted) {
        GetNode().position = target;
        co_return;
    }

    const Busy busy(GameManager::BringingDownCounter);
    // Besides dimming, this makes the tile visible again, since Init leaves its face at alpha 0.
    TileSprite->color = Icon->color = kGrayOutColor;
    if (skyFall) GetNode().position = target + Vec2(0, Tuning::TileDropHeight);
    const float distance = Screen::ToWorld(GetNode().position - target).Length();
    // The time grows with the way to go, measured in world units, so a tile that falls further
    // takes longer.
    const float duration = Tuning::TileDropDuration + distance * Tuning::TileDropTimeIncremental;
    if (skyFall) Fade(TileSprite, 0, 1, 0.7f * duration);
    co_await SlideToCell(duration).Ease(AnimationList::Falling);
}

// Runs until the match is dropped or CollectTile clears Shaking, and then straightens the tile. An
// unmatched tile does not swing at all.
Sequence Tile::Wobble() {
    Shaking = true;
    if (_specialty != Kind::Skill && Icon->IsActive()) Icon->ShowAtNativeSize(IconName(true));
    while (Matched && Shaking) {
        // The phase comes from the common clock and not from the start of this shake, so tiles
        // that started at different times swing in step. A curve value of 0.5 is upright.
        const float swing = AnimationList::Shake.Evaluate(Tuning::TileShakeSpeed * std::fmod(Time::Now(), 1.0f));
        TileSprite->rotation = Lerp(-Tuning::TileShakeIntensity, Tuning::TileShakeIntensity, swing);
        HighlightFrame->rotation = TileSprite->rotation;
        co_await NextFrame();
    }
    Shaking = false;
    TileSprite->rotation = HighlightFrame->rotation = 0;
}

// Clearing Shaking ends Wobble, and the redraw brings back the plain icon in place of the outlined
// one. The redraw also resets the glow's colour, from which FlareUp tints the frame, so this comes
// before it.
void Tile::CollectTile(int delay) {
    FXManager::Instance->ShowFlyingItemFX(this, delay);
    Shaking = false;
    ToggleBridge(false);
    UpdateTileSprites();
}

/// How both the fading and the lighting claim begin. The tween is the frame's.
Tween Tile::FlareUp(float duration) {
    // Earlier motion is finished first, so that the punch starts from the tile's resting scale.
    Tweens::Complete(this);
    PunchScale(this, 0.2f, 0.45f, 4, 0.35f * duration);
    Tint(Icon, ColorList::Bleach, Color::White, 0.35f * duration).Ease(Ease::InQuad);
    return Tint(HighlightFrame, FrameGlow->color, ColorList::GetHighlightColor(TileType), 0.55f * duration);
}

Sequence Tile::FadeAway(int delay) {
    // Before the game starts, matches vanish at once, with no effects and no counter.
    if (!GameManager::GameHasStarted) co_return DisableTile();

    const Busy busy(GameManager::ClaimingTileCounter);
    co_await Seconds(Tuning::TileMatchFadeIncremental * delay);
    CollectTile(delay);

    const float duration = ClaimDuration(delay);
    const Tween flare = FlareUp(duration);
    // Ends a tint that still runs on the face, such as a grey-out, so that it does not fight the
    // fade below.
    Tweens::Complete(TileSprite, Channel::Color);
    FadeTo(TileSprite, 0, 0.85f * duration);
    Fade(FrameGlow, 1, 0.3f, 0.45f * duration).Ease(Ease::OutQuint);
    co_await flare;

    FadeTo(FrameGlow, 0, 0.45f * duration).Ease(Ease::OutQuint);
    // The flare took 0.55 of the duration and this takes the other 0.45, so the tile goes when
    // ClaimDuration is up.
    co_await FadeTo(HighlightFrame, 0, 0.45f * duration).Ease(Ease::InQuad);
    // Has to be last: it draws a new random colour, while the steps above still use the old one.
    DisableTile();
}

// Places in the group spread out the start: the tile waits 0.7 of its lag in all, with the merge
// sound after 0.3. The counter is held through CreatePowerTile too, because that sequence is
// awaited inside this one.
Sequence Tile::Gather(int power, Vec2 to, int delay) {
    const Busy busy(GameManager::ClaimingTileCounter);
    const float lag = Tuning::FormingPowerTileIncremental * delay;
    co_await Seconds(0.3f * lag);
    PlaySfx(SoundClips::Merge);
    co_await Seconds(0.4f * lag);

    CollectTile(delay);
    Hero::LastType = TileType;
    const float duration =
        Tuning::FormingPowerTileDuration + Distance(Position(), to) * Tuning::FormingPowerTileIncremental;
    if (power > 1) {
        co_await Seconds(1.1f * duration);
        HighlightFrame->SetAlpha(0);
        co_await CreatePowerTile(power);
    } else {
        Fade(FrameGlow, 1, 0, 0.75f * duration);
        // `to` and Position() are in world units while MoveTo takes local ones, so the difference
        // is converted and added to the cell's local place.
        const Vec2 target = Cell()->localPosition + Screen::FromWorld(to - Position());
        co_await MoveTo(this, target, duration).Ease(kGatheringCurve);
        // It lands with a bump before it goes.
        co_await PunchScale(this, 0.3f, 0.5f * duration, 10, 0.4f);
        HighlightFrame->SetAlpha(0);
        DisableTile();
    }
}

// Matched stays true until the end, which keeps the tile from being selected while it forms. The
// multiplier is set before the redraw because the power picture is chosen from it.
Sequence Tile::CreatePowerTile(int power) {
    const float duration = Tuning::PowerTileAppearanceDuration;
    SetMultiplier(power);
    UpdateTileSprites();
    GameManager::Instance->ExplodeMatchParticles(this, 30);
    PlayEffect(Effect::Sparks);
    PlaySfx(SoundClips::PowerTile);
    PlaySfx(SoundClips::Merge);
    co_await Seconds(0.05f * duration);

    CinematicManager::Instance->ShowPixelParticles(Position(), ColorList::GetHighlightColor(TileType), 15);
    PlaySfx(SoundClips::HeroShimmer);
    const Tween iconPunch = PunchScale(Icon, 1, duration);
    PunchScale(this, 0.5f, 0.75f * duration);
    TintTo(TileSprite, Color::White, duration);
    Tint(Icon, ColorList::Bleach, Color::White, duration);
    Fade(FrameGlow, 0.8f, 0, 0.5f * duration).Ease(Ease::InQuad);
    co_await Seconds(0.2f * duration);

    // Set right before the effect, since all tiles share this field and another may have written
    // it during the wait.
    LastType = TileType;
    PlayEffect(Effect::TilePoof, -4);
    co_await Seconds(0.45f * duration);

    LastType = TileType;
    co_await iconPunch;
    Matched = false;
    SetSpecialty(Kind::Power);
}

Sequence Tile::LightUp(int delay) {
    if (!GameManager::GameHasStarted) co_return;

    const Busy busy(GameManager::ClaimingTileCounter);
    TileList& waiting = GameManager::ExplodingTiles;
    // Queued before the first wait and not twice, so a tile claimed by two groups still has one
    // turn to explode.
    if (std::ranges::count(waiting, Ref<Tile>(this)) == 0) waiting.push_back(this);
    co_await Seconds(Tuning::TileMatchFadeIncremental * delay);

    const float duration = ClaimDuration(delay);
    FlareUp(duration);
    Tweens::Kill(FrameGlow, Channel::Color);
    // Pulses on after this sequence has ended, until Explode or Init kills it.
    Fade(FrameGlow, 1, 0.3f, 0.45f * duration).Loops(Tween::kForever, Loop::Yoyo);
    ToggleBridge(false);
    co_await Seconds(0.3f);
}

Sequence Tile::Explode() {
    {
        // The inner block releases the counter once the flicker is over, so the board need not
        // wait for the smoke. Five loops of 0.08 s match the 0.4 s of swelling.
        const Busy busy(GameManager::ClaimingTileCounter);
        Tweens::Kill(FrameGlow, Channel::Color);
        ScaleTo(TileSprite, 1.2f, 0.4f).Ease(Ease::InQuint);
        co_await Fade(FrameGlow, 1, 0, 0.08f).Loops(5);
    }
    PlayEffect(Effect::SmokePuffs);
    PlayEffect(Effect::Death);
    // From here on the tile can be neither matched nor selected. It keeps its cell, as nothing in
    // this sequence disables it.
    SetSpecialty(Kind::Exploding);
    GameManager::Instance->ExplodeMatchParticles(this, 20);
    co_await FadeTo(FrameGlow, 0, 0.15f).Ease(Ease::InQuad);
    ToggleBridge(false);
}

Sequence Tile::Infect(Enums::EnemyType type) {
    const Busy busy(Enemy::EnemyAnimationCounter);
    UpdateTileAttack(type);
    PlayEffect(Effect::BigPoof);
    PlayEffect(Effect::Death);
    UpdateTileSprites();

    // Read after the redraw and copied into the animation, so that each blink starts from the
    // resting colours.
    const Color face = TileSprite->color;
    const Color overlay = SpecialtySprite->color;
    co_await Animate(this, 0, 1, kInfectionSeconds, [=, this](float t) {
        const float blink = AnimationList::Blink.Evaluate(t);
        // A curve value of 0.5 gives the natural size, 0 half of it and 1 one and a half times.
        GetNode().SetScale(Lerp(0.5f, 1.5f, AnimationList::TilePunch.Evaluate(t)));
        TileSprite->color = Lerp(face, Color::White, blink);
        SpecialtySprite->color = Lerp(overlay, Color::White, blink);
    }).Ease(Ease::Linear);
}

Sequence Tile::Dissolve() {
    const Busy busy(Enemy::EnemyAnimationCounter);
    SpecialtyTween->SetEnabled(false);
    Tweens::Kill(SpecialtySprite);
    ScaleTo(SpecialtySprite, 1.2f, 0.2f).Ease(Ease::InQuint);
    co_await Tint(SpecialtySprite, Color::White * 4, Color::White, 0.1f).Loops(2);

    PlayEffect(Effect::Poof);
    PlayEffect(Effect::Death);
    PlaySfx(SoundClips::Lightning);
    PlaySfx(SoundClips::SpitImpact);
    co_await FadeTo(SpecialtySprite, 0, 0.15f).Ease(Ease::InQuad);

    PlaySfx(SoundClips::BubblePop);
    // The tile is not turned back into an ordinary one: it leaves the board and its cell becomes
    // empty.
    DisableTile();
}

void Tile::PlayUnlockFXs() {
    PlayEffect(Effect::BigPoof);
    // Hides the overlay without changing the kind; ShowOverlay restores the alpha when the sprite
    // is next used.
    SpecialtySprite->SetAlpha(0);
}

void Tile::ShowSkillTransformation() {
    Tweens::Complete(FrameGlow);
    Fade(FrameGlow, 0.5f, 0, 2);
    PunchScale(FrameGlow, 0.4f, 0.7f);
    Flash(TileSprite, Color::White * 2, 0.5f);
    Flash(Icon, ColorList::Bleach, 1);
    PlayEffect(Effect::Plin);
}

void Tile::AnimateRevive(float duration) {
    Tweens::Complete(this);
    PunchScale(this, 0.2f, 0.45f, 4, duration);
    GetNode().rotation = 90;
    RotateTo(this, 0, duration).Ease(Ease::OutQuint);

    Flash(HighlightFrame, ColorList::GetHighlightColor(TileType), duration);
    Flash(TileSprite, 2, 0.5f * duration);
    Flash(Icon, 2, 0.75f * duration).Ease(Ease::InQuad);
    // The glow's running tween is finished first, so the alpha read below is the one it should
    // come to rest at.
    Tweens::Complete(FrameGlow);
    Fade(FrameGlow, 1, FrameGlow->Alpha(), duration).Ease(Ease::OutQuint);
}
