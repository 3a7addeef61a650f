#pragma once

#include "data/records/HeroData.h"

/// A hero on the amulet screen, with the power that the amulet will give it after its next step.
class UI_MiniHeroWidget : public Component {
public:
    void Init(HeroPtr hero, float delay);
    void UpgradeMiniHero(float delay) { Run(ShowUpgrade(delay)); }

private:
    std::string GetPowerString() const;
    void UpdatePower();
    void UpdateColors(bool inDeck);
    Sequence ShowEntrance(float delay);
    Sequence ShowUpgrade(float delay);

    Ref<Node> fader = Child("fader");
    Ref<Sprite> frame = Child<Sprite>("frame");
    Ref<Sprite> heroSprite = Child<Sprite>("heroSprite");
    Ref<Sprite> heroShadow = Child<Sprite>("heroShadow");
    Ref<Node> bottomShadow = Child("bottomShadow");
    Ref<Label> nameLabel = Child<Label>("nameLabel");
    Ref<Label> plusLabel = Child<Label>("plusLabel");
    Ref<Node> plusGlow = Child("plusGlow");
    Ref<Node> arrow = Child("arrow");
    Ref<Sprite> checkmark = Child<Sprite>("checkmark");
    Ref<Node> lock = Child("lock");

    HeroPtr _hd;
};
