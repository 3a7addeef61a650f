#pragma once

#include "engine/Engine.h"

/// The team's one pool of hit points. It applies every hit and heal, and shows them.
class HealthBar : public Component {
public:
    /// Where hearts fly to and blows land.
    static inline Ref<Sprite> HealthBarIcon;

private:
    void Start() override;

    void OnDamage(int dmg);
    void OnHeal(int heal);
    void ShowHealth();

    Ref<Sprite> healthBar = Child<Sprite>("healthBar");
    /// Lags behind the bar, to show what a hit took.
    Ref<Sprite> healthBarBg = Child<Sprite>("healthBarBg");
    Ref<Sprite> healthIcon = Child<Sprite>("healthIcon");
    Ref<Node> healthGlow = Child("healthGlow");
    Ref<Label> healthLabels = Child<Label>("healthLabels");
};
