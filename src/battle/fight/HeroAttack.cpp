// The damage preview over the card, and the attack that follows it.

#include "battle/Busy.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/AnimationList.h"
#include "fx/FXManager.h"

using Enums::AnimatedFXtype;

namespace {

constexpr float kPreviewSeconds = 0.5f;
constexpr float kDamageGlowMin = 0.4f;

// Adds a tenth per combo step: 0 gives 1, 3 gives 1.3.
float ComboFactor(float combo) {
    return combo * 0.1f + 1;
}

} // namespace

void Hero::UpdateDamageFeedback(int combo) {
    if (IsParalyzed()) return;
    dmgCombo = combo;
    if (DamageFader->Alpha() == 0) {
        Tweens::Complete(DamageFader);
        FadeTo(DamageFader, 1, 0.1f);
    }
    // Rewinds the clock that PreviewDamage reads. A running preview thus carries on towards the
    // new value, and a second one is never started beside it.
    dmgT = 0;
    if (!DamageFeedbackCoroutine.IsRunning()) DamageFeedbackCoroutine = Run(PreviewDamage());
    if (combo <= 0) return;

    FXManager::CurrentColor = ColorList::GetFontColor(Colour());
    FXManager::Instance->ShowAnimatedFX(AnimatedFXtype::SparklesColored, DamageLabels->WorldPosition());
    Tweens::Complete(Arrow);
    Fade(Arrow, 1, 0, 0.3f).Ease(Ease::InExpo);
    // A quick combo may catch the arrow part of the way up, so it goes back to its origin before
    // rising again.
    Arrow->position = {};
    MoveY(Arrow, 10, 0.3f);
}

/// An estimate: it knows nothing of the target's colour or of amulets.
Sequence Hero::PreviewDamage() {
    // Both counts are held until the preview ends. Fire waits for this card's own count before it
    // strikes, and CanUseSkill refuses a tap while either is above 0.
    const Busy mine(_attackCounter), everyones(HeroAnimationCounter);
    const Vec2 labelHome = DamageLabels->position;
    Tweens::Complete(FrameHighlight);

    for (int frame = 0; dmgT <= 1; ++frame) {
        dmgT += Time::Delta / kPreviewSeconds;
        // The number changes on every second frame, while the movement below runs on all of them.
        if (frame % 2 == 0) StepPreviewValue(ScoredDamage());
        AnimatePreview(labelHome);
        co_await NextFrame();
    }

    // Sets the exact total, so the result does not depend on where the last interpolated step
    // fell. Without a combo the factor is 1.
    ShowPreview(ScoredDamage() * ComboFactor(dmgCombo));
    DamageLabels->position = labelHome;
    DamageLabels->SetScale(1);
    FrameHighlight->SetAlpha(0);
}

float Hero::ScoredDamage() const {
    return BattleStatsProfile::TileScore.Get(Colour()) * Data->Damage();
}

void Hero::StepPreviewValue(float scored) {
    float from = dmgValue, to = scored;
    if (dmgCombo > 0) {
        // A combo step counts from the previous step's total, or from the value already shown if
        // that is higher, so the number does not drop back. With a score of 200 and combo 3 it
        // starts at 240 or more and heads for 260.
        from = std::trunc(std::max(ComboFactor(dmgCombo - 1) * scored, from));
        to = std::trunc(ComboFactor(dmgCombo) * scored);
    }
    dmgValue = RoundToInt(Lerp(from, to, dmgT));
    ShowPreview(dmgValue);
}

void Hero::AnimatePreview(Vec2 labelHome) {
    if (dmgCombo > 0) {
        DamageGlow->SetAlpha(Lerp(0.75f, kDamageGlowMin, dmgT));
        FrameHighlight->SetAlpha(Lerp(1.0f, 0.6f, dmgT));
        DamageLabels->position = labelHome + Vec2(0, 30 * AnimationList::BounceJump.Evaluate(dmgT));
    } else {
        DamageGlow->SetAlpha(Lerp(0.75f, kDamageGlowMin / 2, dmgT));
        FrameHighlight->SetAlpha(Lerp(0.75f, 0.0f, dmgT));
        // A landed tile makes the label pulse on the spot, whereas a combo step makes it hop.
        // PreviewDamage puts position and scale back afterwards.
        DamageLabels->SetScale(1 + 0.75f * AnimationList::Blink.Evaluate(2 * dmgT));
    }
}

void Hero::ShowPreview(float damage) {
    // The bonuses go into the text alone. dmgValue stays without them, otherwise they would be
    // multiplied in again at each step.
    const float shown = HeroData::XpDmgBonus() * damage * LevelManager::DeckSizeModifier * ArenaBonus;
    DamageLabels->SetText(Core::AbbreviateDamage(RoundToInt(shown)));
}

void Hero::ShowMultiplierFeedback(int counter) {
    // The tenth is always shown, and the language writes the multiple round it: "1.3x", "1.3倍".
    MultiplierTopLabels->SetText(LanguageManager::Get("multiplier", {fmt::format("{:.1f}", ComboFactor(counter))}));
    Tweens::Complete(MultiplierTopLabels);
    Fade(MultiplierTopLabels, 1, 0, 1).Ease(Ease::InExpo);
    PunchScale(MultiplierTopLabels, 1, 0.3f, 1, 1);
}

void Hero::ResetDmg() {
    // The next preview counts up from 0 again.
    dmgValue = 0;
    dmgT = dmgCombo = 0;
}

Sequence Hero::Attack(LevelManager::AttackData attackData) {
    const Busy busy(HeroAnimationCounter);
    co_await Fire(std::move(attackData));

    FrameHighlight->SetAlpha(0);
    GetNode().SetScale(1);
    HighlightHero(false);
    co_await NextFrame();
    // Fire returns while its hits are still under way, so the turn is held here until the last
    // AttackEnemy has let go of the count.
    co_await Until([this] { return _attackCounter == 0; });
    co_await Seconds(0.9f);
}

Sequence Hero::Fire(LevelManager::AttackData attackData) {
    const Busy attacking(HeroAttackCounter);
    co_await NextFrame();
    // The preview must be over first: it reads TileScore, which AttackEnemy clears for this
    // colour.
    co_await Until([this] { return _attackCounter == 0; });

    const float duration = Tuning::HeroAttackDuration;
    Tweens::Complete(this, Channel::Transform);
    PunchScale(this, 0.3f, 0.35f, 1, 0.5f);
    Fade(FrameHighlight, 1, 0, 0.6f);
    co_await Seconds(duration * 0.2f);

    // The hits run side by side. AttackEnemy takes its arguments by value, so they outlast
    // attackData, which is gone once Fire ends.
    for (const auto& [enemy, damage] : attackData.AttackList)
        Run(AttackEnemy(enemy, damage, std::ranges::count(attackData.EnemiesToKill, enemy) > 0, duration));
    co_await Seconds(duration * 0.1f);
}

Sequence Hero::AttackEnemy(Ref<Enemy> enemy, int damage, bool kill, float duration) {
    if (!enemy) co_return;
    const Busy busy(_attackCounter);
    // An inactive node is free. When all five are in flight the hit still lands, just without a
    // projectile.
    const auto free = std::ranges::find_if(projectiles, [](const Ref<Node>& node) { return !node->IsActive(); });
    if (free != projectiles.end()) co_await FlyProjectile(*free, enemy);

    Events::Instance->BATTLE_DEAL_DAMAGE(enemy, Colour(), damage);
    BattleStatsProfile::TileScore.Remove(Colour());
    enemy->GetHit(damage, kill);
    co_await Seconds(duration * 0.2f);

    LastType = Colour();
    FXManager::Instance->ShowAnimatedFX(AnimatedFXtype::Sparks, enemy->GetNode().WorldPosition());
    co_await Seconds(0.025f);
    ResetDmg();
}

Sequence Hero::FlyProjectile(Ref<Node> projectile, Ref<Enemy> enemy) {
    const Vec2 from = AttackIcon->WorldPosition(), to = enemy->HitPosition();
    if (enemy->Data->TileType == Colour()) FXManager::Instance->ShowMultiplierFX(Colour(), 2, to);

    projectile->SetActive(true);
    projectile->SetWorldPosition(from);
    // The angle is in degrees, counted from the positive x axis: a target with the same x and a
    // larger y gives 90.
    projectile->rotation = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    const Tween flight = MoveToWorld(projectile, to, 0.25f).Ease(Ease::InExpo);
    // The sound comes 0.15 s into a flight of 0.25 s; the rest of the flight is awaited before the
    // damage effect.
    co_await Seconds(0.15f);
    PlayVariedSfx(Enums::SoundClips::Attack);
    co_await flight;

    FXManager::Instance->ShowAnimatedFX(AnimatedFXtype::Damage, to);
    // Returns the node to the pool.
    projectile->SetActive(false);
}
