/*
 * Declares the card and binds it to its layout. The owner calls InitHeroCard once the card is in
 * its grid, and UpdateStats whenever the hero's record may have changed, since the card does not
 * watch the record itself. The two static helpers take the hero and the sprites as arguments, so
 * other widgets can show the same pin.
 */
#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/HeroData.h"

/// One hero of the collection: its level and power, or how near it is to being unlocked.
class UI_HeroCard : public PopupHelper {
public:
    /// Shows the pin of what the player can do for the hero, or hides it.
    static void CheckForNotitications(const HeroPtr& data, Ref<Sprite> icon);
    /// Makes that pin jump, after a moment.
    static Sequence HighlightNotification(HeroPtr data, Ref<Sprite> icon, Ref<Sprite> glow);

    /// `i` is the card's place in its grid, which sets its turn to appear.
    void InitHeroCard(HeroPtr hero, int i);
    // Redraws from `data` without a null check, so InitHeroCard has to come first.
    void UpdateStats();
    void HeroClicked();
    void Highlight(float duration);
    // True starts an endless brightening of the figure; false ends it and restores the colour.
    void BlinkHero(bool state);
    void OnHeroes(bool on);
    void ShowTutorial_05_ClickHeros(bool value) { tutorialHand->SetActive(value); }
    void ShowTutorial_07_ClickHeros(bool value) { tutorialHand->SetActive(value); }

    HeroPtr data;

private:
    // Only declared here; its body is in the source file, which is enough for passing it by
    // reference.
    struct Shades;

    void OnEnable() override;
    Sequence AnimateIntro(int i);

    void DrawStars();
    void DrawUnlocked(const Shades& shades);
    void DrawFigurines(const Shades& shades);
    void DrawReady(const Shades& shades);
    void DrawLocked(const Shades& shades);
    void DrawDarkGlow(const Shades& shades);

    Ref<Node> Fader = Child("Fader");
    Ref<Sprite> ButtonBG = Child<Sprite>("ButtonBG");
    Ref<Sprite> Ribbon = Child<Sprite>("Ribbon");
    Ref<Node> ribbonDarkOutline = Child("ribbonDarkOutline");
    Ref<Node> HighlightFrame = Child("HighlightFrame");
    Ref<SpriteAnimation> HeroAnim = Child<SpriteAnimation>("HeroSprite");
    // Taken from HeroAnim, so it must stay declared after it.
    Ref<Sprite> HeroSprite = HeroAnim->sprite;
    Ref<Sprite> HeroShadow = Child<Sprite>("HeroShadow");
    Ref<Node> heroWindow = Child("heroWindow");
    Ref<Sprite> classIcon = Child<Sprite>("classIcon");
    Ref<Sprite> StarsBG = Child<Sprite>("StarsBG");
    Ref<Sprite> StarsFiller = Child<Sprite>("StarsFiller");
    Ref<Node> LockedNode = Child("LockedNode");
    Ref<Node> UnlockedNode = Child("UnlockedNode");
    Ref<Node> lockIcon = Child("lockIcon");
    Ref<Node> lockedBar = Child("lockedBar");
    Ref<Node> NotificationNode = Child("NotificationNode");
    Ref<Sprite> notificationPin = Child<Sprite>("notificationPin");
    Ref<Sprite> notificationPinGlow = Child<Sprite>("notificationPinGlow");
    Ref<Node> darkGlow = Child("darkGlow");
    Ref<Node> darkGlowFire = Child("darkGlowFire");
    Ref<Node> tutorialHand = Child("tutorialHand");
    Ref<Label> HeroNameLabels = Child<Label>("HeroNameLabels");
    Ref<Label> HeroLevelLabels = Child<Label>("HeroLevelLabels");
    Ref<Label> HeroPowerLabels = Child<Label>("HeroPowerLabels");
    Ref<Label> LevelTitleLabels = Child<Label>("LevelTitleLabels");
    Ref<Label> PowerTitleLabels = Child<Label>("PowerTitleLabels");
    Ref<Label> LockedCountLabels = Child<Label>("LockedCountLabels");

    Color LockedColor = Setting<Color>("lockedColor");
    // The ribbon's colour in the layout, read before the first draw repaints it.
    Color lockedRibbonColor = Ribbon->color;
    // The bar's width in the layout, which stands for 100 percent. Later draws shrink the bar, so
    // the width can't be read from it again.
    float barWidth = lockedBar->Width();
    // Place in the grid; -1 until InitHeroCard, which keeps OnEnable quiet.
    int index = -1;
    // Kept so that BlinkHero can rewind and end its own tween.
    Tween blink;
};
