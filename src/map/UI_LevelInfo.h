#pragma once

#include "app/popups/PoolingHelper.h"
#include "map/EnemyRow.h"

/// The panel of the level details: the level's enemies, stars and drop and, once it has three stars, what a quick
/// loot yields and when the next one is due.
class UI_LevelInfo : public PoolingHelper {
public:
    /// The level has three stars.
    static inline bool IsQuickLoot = false;
    /// Where a quick loot's prizes come to rest, in the world.
    static inline Vec2 QuickLootItemsPos;
    /// The bubbles that a quick loot grants.
    static inline EnemyCounts CurrentEnemyList;

    void UpdateLevelInfoVisuals();
    /// Makes room for the prizes of a quick loot that is starting.
    void HideFairy();
    void FinishQuickLoot();
    /// Renews the level's drop, which has been paid for.
    Sequence RefreshLoot();
    void ToggleFairy(bool state);
    void ToggleRaidUI(bool dropAvailable);
    void ToggleIngredientBubbles(bool state) { enemies->ShowBubbles(state); }

private:
    void Start() override;
    void OnLevelDetails(bool on);
    void OnDarkMode(bool isDark);

    void ShowEnemies(bool dropAvailable);
    void ShowStars(int won);
    void ShowRefreshTimer();
    Sequence StartRefreshTimer(bool isDark);
    Sequence AnimateFairy();

    Ref<EnemyRow> enemies = Child<EnemyRow>("enemies");
    Ref<Sprite> scenery = Child<Sprite>("scenery");
    std::vector<Ref<Sprite>> stars = Children<Sprite>("star");
    Ref<Sprite> dropIcon = Child<Sprite>("dropIcon");
    Ref<Node> lootGlow = Child("lootGlow");
    Ref<Node> checkmark = Child("dropCheckmark");
    Ref<Node> quickLootPositioner = Child("quickLootPositioner");
    Ref<Node> quicklootNode = Child("quicklootNode");
    Ref<Node> detailsNode = Child("detailsNode");
    Ref<Node> rewardsNode = Child("rewardsNode");
    Ref<Node> timerFader = Child("timerFader");
    Ref<Label> timerLabel = Child<Label>("timerLabel");
    Ref<Node> fairyMover = Child("fairyMover");
    Ref<Node> fairyHint = Child("fairyHint");
    std::vector<Ref<SpriteAnimation>> fairyAnims{Child<SpriteAnimation>("fairy"),
                                                 Child<SpriteAnimation>("fairyShadow")};
    Ref<Sprite> background = Child<Sprite>("background");
    Ref<Sprite> raidBg = Child<Sprite>("raidBg");
    // These two lie on the map's bottom bar.
    Ref<Node> lootButtonNode;
    Ref<Node> refreshButtonNode;

    const int fairyFrameRate = fairyAnims.front()->framesPerSecond;
    SequenceHandle refreshTimer;
};
