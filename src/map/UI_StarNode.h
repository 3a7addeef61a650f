#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/LevelNodeData.h"

/// One level in a list, on a chapter page or in the item finder: its number, stars, drop and cost. A tap opens it.
class UI_StarNode : public PopupHelper {
public:
    using NodeData = LevelNodeData;

    static inline Ref<UI_StarNode> SelectedNode;

    /// The picture of a level's drop.
    static std::string DropSpriteName(const LevelData& level);

    /// With `isIngredient`, it shows the selected stall's bubbles in place of the drop.
    void UpdateNode(LevelNodePtr data, bool isIngredient);
    /// Redraws with the drop available or taken.
    void UpdateNodeStatus(bool status);
    /// Makes this the level that the details and the battle are about.
    void SelectNode();
    void ShowTutorial_02_SelectLevel(bool value) { hand->SetActive(value); }

    LevelNodePtr MyNodeData;
    const Ref<Node> Fader = Child("Fader");

private:
    struct Standing;

    void OnClick() override;
    void OnDarkMode(bool dark);

    void DrawStars(const Standing& level);
    void DrawBadge(const Standing& level);
    void DrawDrop(const Standing& level, bool isIngredient);
    void DrawCost(const Standing& level);

    std::vector<Ref<Sprite>> Stars = Children<Sprite>("star");
    Ref<Label> LevelLabels = Child<Label>("LevelLabels");
    Ref<Label> EnergyLabels = Child<Label>("EnergyLabels");
    Ref<Label> BubbleAmountLabels = Child<Label>("BubbleAmountLabels");
    Ref<Node> EnergyBG = Child("EnergyBG");
    Ref<Sprite> NodeSprite = Child<Sprite>("NodeSprite");
    Ref<Sprite> LockSprite = Child<Sprite>("LockSprite");
    Ref<Sprite> DropSprite = Child<Sprite>("DropSprite");
    Ref<Node> DropSpriteUnknown = Child("DropSpriteUnknown");
    Ref<Node> DropCheckmark = Child("DropCheckmark");
    Ref<Node> dropSpriteScaler = DropSprite->Parent();
    Ref<Node> hand = Child("HandScaler");
    bool subbed = false;
};
