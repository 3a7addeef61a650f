#pragma once

#include "events/GiftLook.h"

/// A pack's first reward, shown large. A hero's figurine comes with the hero's name, class and stars, but for the daily
/// pack, which shows the figurine alone and calls every plain key a key.
class PackHeadline : public Component {
public:
    void Show(const GiftItem& item, bool dailyPack = false);

private:
    void ShowHero(const GiftItem& figurine);

    Ref<Sprite> bigIconSprite = Child<Sprite>("bigIconSprite");
    Ref<Node> figDetails = Child("figDetails");
    Ref<Label> bigRewardNumLabels = Child<Label>("bigRewardNumLabels");
    Ref<Label> figNameLabels = Child<Label>("figNameLabels");
    Ref<Label> figInfoLabels = Child<Label>("figInfoLabels");
    Ref<Node> bigRewardStarBg = Child("bigRewardStarBg");
    Ref<Node> bigRewardStar = Child("bigRewardStar");
    Ref<Label> otherInfoLabels = Child<Label>("otherInfoLabels");
    Ref<Label> otherNumLabels = Child<Label>("otherNumLabels");
    int starWidth = Setting("starWidth", 36);
    bool capitalName = Setting("capitalName", true);
};
