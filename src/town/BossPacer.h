#pragma once

#include "engine/Engine.h"

/// The boss that paces between two guards in front of the next stall to be won.
class BossPacer : public Component {
public:
    void MoveOnto(Ref<Node> path);
    /// Shows the boss of that chapter, counted over the whole campaign.
    void InitBossPacer(int index);
    /// The boss and the two guards; nobody while the pacer is not out.
    std::vector<Ref<Sprite>> GetStallEnemies() const;

private:
    void CreateGuards(int index);
    Sequence StartPacing();

    Ref<Sprite> bossSprite = Child<Sprite>("bossSprite");
    Ref<SpriteAnimation> bossAnim = Child<SpriteAnimation>("bossSprite");
    Ref<Node> bossShadow = Child("bossShadow");
    Ref<Sprite> guard = Child<Sprite>("guard");
    Ref<Sprite> guard2;
    float pacingDuration = Setting("pacingDuration", 30.0f);
    float pacingPause = Setting("pacingPause", 7.0f);
    SequenceHandle pacing;
};
