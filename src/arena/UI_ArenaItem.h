#pragma once

#include "data/records/LevelData.h"
#include "engine/Engine.h"

/// One floor on the arena's ladder: its number, its prize and the keys that it costs.
class UI_ArenaItem : public Component {
public:
    /// The picture of a floor's prize.
    static std::string GetDropName(const LevelData& floor);

    /// Also writes the floor's place, state and boss mark into its record, where the battle reads them.
    void Init(LevelPtr floor, int index, bool isboss);

    LevelPtr FloorData;

private:
    enum BgColor { kCompleted, kCurrent, kCurrentPulse, kLocked, kBoss };

    void ShowState();
    void ShowCost();

    Ref<Sprite> ItemSprite = Child<Sprite>("ItemSprite");
    Ref<Sprite> KeySprite = Child<Sprite>("KeySprite");
    Ref<Label> FloorLabel = Child<Label>("FloorLabel");
    Ref<Node> Background = Child("Background");
    Ref<Node> Checkmark = Child("Checkmark");
    Ref<Node> CostFader = Child("CostFader");
    const std::vector<Color> BgColors = Setting<std::vector<Color>>("BgColors");
};
