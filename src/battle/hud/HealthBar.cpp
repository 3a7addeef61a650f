/*
 * Keeps the team's hit points between 0 and the maximum and draws them as a bar, a trailing
 * backdrop and a label. Start fills the pool from TeamHealth, and from then on the damage and heal
 * events drive it. Both handlers store the new health first and then call ShowHealth, whose fill
 * the later animations read.
 */
#include "battle/hud/HealthBar.h"

#include "battle/hud/BattleStatsProfile.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "fx/FXManager.h"

REGISTER_COMPONENT(HealthBar);

using Stats = BattleStatsProfile;

void HealthBar::Start() {
    Events::Instance->On_Enemy_Deal_Damage.Subscribe(this, &HealthBar::OnDamage);
    Events::Instance->On_Heal_Match.Subscribe(this, &HealthBar::OnHeal);
    HealthBarIcon = healthIcon;
    Stats::SetCurrentHealth(Stats::TeamHealth);
    ShowHealth();
}

void HealthBar::OnDamage(int dmg) {
    Stats::SetCurrentHealth(Stats::CurrentHealth() - dmg);
    ShowHealth();
    PunchScale(healthBar, 0.07f, 0.15f);
    Flash(healthBar, ColorList::Bleach, 0.4f);
    // ShowHealth has just finished any earlier slide, so the backdrop starts from the previous
    // fill: a hit of 30 on 80 of 100 slides it from 0.8 to 0.5.
    ScaleTo(healthBarBg, Vec2(healthBar->fill, 1), 1.3f).Ease(Ease::InOutQuart);

    Tweens::Complete(healthGlow);
    Fade(healthGlow, 1, 0, 1.5f);
    Tweens::Complete(healthIcon);
    PunchScale(healthIcon, 0.3f, 1);
    Flash(healthIcon, ColorList::Bleach, 0.5f);
    FXManager::Instance->ShakeCamera(7, 0.4f);
}

void HealthBar::OnHeal(int heal) {
    Stats::SetCurrentHealth(std::min(Stats::CurrentHealth() + heal, Stats::TeamHealth));
    ShowHealth();
    Flash(healthBar, ColorList::Bleach, 1);
    // A heal leaves nothing to trail, so the backdrop jumps to the new fill.
    healthBarBg->scale.x = healthBar->fill;
}

void HealthBar::ShowHealth() {
    Tweens::Complete(healthBar);
    Tweens::Complete(healthBarBg);
    // The cast avoids integer division, and the floor of 1 avoids dividing by zero when TeamHealth
    // is 0.
    healthBar->fill = Clamp01(static_cast<float>(Stats::CurrentHealth()) / std::max(Stats::TeamHealth, 1));
    healthLabels->SetText(fmt::format("{}/{}", Stats::CurrentHealth(), Stats::TeamHealth));
}
