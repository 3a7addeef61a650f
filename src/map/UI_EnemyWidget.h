#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// One enemy family of a level with its number, or the level's boss. For a quick loot it turns into its bubble.
class UI_EnemyWidget : public Component {
public:
    static constexpr int EnemyGap = 86;

    /// `index` is its place in the row.
    void ShowEnemy(Enums::EnemyType type, int amount, int index);
    void ShowEnemyBoss(Enums::EnemyType type);
    /// `showCheck` marks the bubbles as taken.
    void ShowBubbles(bool state, bool showCheck);

private:
    void OnDisable() override { Animate(false); }
    void ShowFigure(Enums::EnemyType type, int frame);
    void Animate(bool on);

    Ref<Sprite> EnemySprite = Child<Sprite>("EnemySprite");
    Ref<SpriteAnimation> EnemySpriteAnim = Child<SpriteAnimation>("EnemySprite");
    Ref<SpriteAnimation> EnemySpriteShadowAnim = Child<SpriteAnimation>("EnemyShadow");
    Ref<Sprite> BubbleIcon = Child<Sprite>("BubbleIcon");
    Ref<Node> Checkmark = Child("Checkmark");
    Ref<Node> DoubleBubble = Child("DoubleBubble");
    Ref<Label> QuantityLabel = Child<Label>("QuantityLabel");
    const Color BubbleColor = Setting<Color>("BubbleColor");
    const Color IdleTextColor = Setting<Color>("IdleTextColor");

    Enums::EnemyType _type = Enums::EnemyType::None;
};
