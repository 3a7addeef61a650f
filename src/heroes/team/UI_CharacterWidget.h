#pragma once

#include "data/records/HeroData.h"
#include "data/records/LevelNodeData.h"
#include "engine/tween/PropertyTween.h"
#include "heroes/team/UI_HeroDragDropItem.h"

/// A hero's card on the team screen, on a deck slot or in the tray. A tap opens the hero's details.
class UI_CharacterWidget : public Component {
public:
    /// The card of the hero last opened in the details.
    static inline Ref<UI_CharacterWidget> SelectedHeroWidget;

    void InitHero(HeroPtr data, int slot);
    void UpdateVisuals();
    void UpdatePowerStat();
    void UpdateFromWhisp();
    /// Flashes the marker, if the leader boosts this hero.
    void AnimateBoostIcon();
    /// Picked up, or put down.
    void UpdateSelection(bool state);
    void ShowNewTag() { NewTagNode->SetActive(true); }
    void ShrinkNotificationGlowSoItFitsPanelBetter() { NotificationGlow->SetWidth(20); }

    /// A whisp is never dragged. In a tray that scrolls, a card must be pulled up or down.
    void AllowDragging(bool allow, bool inDeck);
    void SetTouchable(bool value) { GetNode().collider.enabled = value; }
    bool IsInDeck() const { return MySlot >= 0; }

    HeroPtr Data;
    /// The deck slot; in the tray, the complement of the position.
    int MySlot = -1;
    const Ref<Node> Fader = Child("Fader");
    const Ref<UI_HeroDragDropItem> DragAndDrop = Own<UI_HeroDragDropItem>();

private:
    void OnClick() override;
    void OnLevelDetails(bool on, LevelNodePtr nodedata);
    void RefuseWhisp();
    void OpenDetails();

    void DrawStars();
    void DrawPortrait();
    void DrawLockProgress();
    Color FrameColor() const;
    Color BorderColor() const;

    Ref<Sprite> HeroSprite = Child<Sprite>("HeroSprite");
    Ref<Sprite> HeroFrameBg = Child<Sprite>("HeroFrameBg");
    Ref<Node> SlotBorder = Child("SlotBorder");
    Ref<Sprite> StarCount = Child<Sprite>("StarCount");
    Ref<Sprite> StarCountBG = Child<Sprite>("StarCountBG");
    Ref<Sprite> AttackIcon = Child<Sprite>("AttackIcon");
    Ref<Label> AttackLabel = Child<Label>("AttackLabel");
    Ref<Label> BonusLabels = Child<Label>("BonusLabels");
    Ref<Sprite> NotificationIcon = Child<Sprite>("NotificationIcon");
    Ref<Sprite> NotificationGlow = Child<Sprite>("NotificationGlow");
    Ref<Node> Shadow = Child("Shadow");
    Ref<Node> Highlight = Child("Highlight");
    Ref<Node> BoostIcon = Child("BoostIcon");
    Ref<Node> CardHighlight = Child("CardHighlight");
    Ref<Node> WhispLock = Child("WhispLock");
    Ref<Node> NewTagNode = Child("NewTagNode");
    Ref<Node> LockProgressNode = Child("LockProgressNode");
    Ref<Node> LockProgressBar = Child("LockProgressBar");
    Ref<Label> LockProgressLabel = Child<Label>("LockProgressLabel");
    std::vector<Ref<Node>> LockedAlpha = Children("LockedAlpha");
    /// These two pulse while an arena bonus applies.
    Ref<PropertyTween> CardSlotColorTween = Child<PropertyTween>("SlotBorder");
    Ref<PropertyTween> CardFontColorTween = Child<PropertyTween>("AttackLabel");

    bool subbed = false;
};
