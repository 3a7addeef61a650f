#pragma once

#include "heroes/details/HeroLooks.h"
#include "heroes/details/UI_TokenWidget.h"

/// Hero details: one hero's numbers and skills, and every way of spending on it. It checks the price and hands over to
/// the level-up, unlock or evolution popup.
class UI_CharacterInfo : public PopupHelper {
public:
    static inline Ref<UI_CharacterInfo> Instance;
    static inline HeroPtr Data;
    static inline int SelectedHero = 0;
    /// How many levels the next level-up buys.
    static inline int MultiCounter = 1;

    /// Levels the hero up, or unlocks it.
    void LevelUpClicked();
    void CloseWindow();
    /// Redraws everything from `Data` and the profile.
    void UpdateStats();

    // For the tutorial.
    void ShowTutorial_05_LevelUpHero(bool value) { hand->SetActive(value); }
    void ShowTutorial_07_UnlockHero(bool value) { hand->SetActive(value); }
    /// Counts hero 3's missing figurines up, one by one, and gives them.
    Sequence _Tut_PrimmGiveaway();
    const Ref<UI_TokenWidget> TokenWidget = Child<UI_TokenWidget>("TokenWidget");

private:
    void Wake() override;
    void Start() override;
    void OnCharacterInfo(bool on, HeroPtr data);
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void CallItQuits(bool on);

    void SetupArrows();
    void ArrowUpClicked() { OnArrowClicked(ArrowUpButton, 1); }
    void ArrowDownClicked() { OnArrowClicked(ArrowDownButton, -1); }
    void OnArrowClicked(const Ref<Node>& arrow, int step);
    int Price() const;

    bool MayAct() const;
    void LevelUpConfirmed();
    void UnlockHero();
    static void JoinTeam(int slot);
    void OnEvolveButtonClicked();
    Sequence WaitForReturn();
    void OnHeroUpgrade(HeroPtr hero);
    Sequence OnHeroUpgradeCoroutine(int xp);
    void SellTokens();
    void SellExtraTokens();
    void ShowTokenInfo();

    // UI_CharacterInfoDisplay.cpp
    void ShowHero();
    void ShowFrame();
    void ShowNumbers();
    void ShowActions();
    void ShowChoice();
    void ToggleSkillClicked() { ShowSkill(!leaderOn); }
    void ShowSkill(bool leader);
    void SetupAmulet();
    void SetupStars();
    Sequence AnimateIntro();
    void AnimateVisuals();
    Tween FadePanel(float alpha, float seconds);

    Ref<Node> Fader = Child("Fader");
    Ref<Node> ContentScaler = Child("ContentScaler");
    Ref<Node> ContentAlpha = Child("ContentAlpha");
    Ref<Node> TopRibbonAnimator = Child("TopRibbonAnimator");
    Ref<Sprite> Ribbon = Child<Sprite>("Ribbon");
    /// The light ribbon's shading, as the layout gives it; the dark ribbon is flat.
    std::optional<Sprite::Gradient> ribbonGradient = Ribbon->gradient;
    Ref<Node> RibbonStripe = Child("RibbonStripe");
    Ref<Node> RibbonOutline = Child("RibbonOutline");
    Ref<Sprite> bgBg = Child<Sprite>("bgBg");
    Ref<Sprite> BG = Child<Sprite>("BG");
    /// The light frame's tint, as the layout gives it; the dark frame is drawn in its own colours.
    Color bgColor = BG->color;
    Ref<Node> BGborder = Child("BGborder");
    Ref<Node> tierBadges = Child("tierBadges");
    HeroLooks::Figure figure{Child("figure")};
    Ref<Node> Stars = Child("Stars");
    Ref<Label> LeaderSkillLabel = Child<Label>("LeaderSkillLabel");
    Ref<Label> LevelUpCostLabels = Child<Label>("LevelUpButton/price");
    Ref<Label> LevelUpEvolveLabels = Child<Label>("LevelUpButton/caption");
    Ref<Node> EvolutionHighlight = Child("EvolutionHighlight");

    Ref<Node> buttonsNode = Child("buttonsNode");
    Ref<Node> LevelUpButton = Child("LevelUpButton");
    Ref<Node> hand = LevelUpButton->Child("HandScaler");
    Ref<Node> EvolveButton = Child("EvolveButton");
    Ref<Label> EvolveButtonLabels = EvolveButton->Child<Label>("caption");
    /// The evolve button's caption on its light face; beside a maxed level it takes the level-up's colours.
    Color idleFontColor = EvolveButtonLabels->color;
    Color idleFontColorSec = EvolveButtonLabels->outlineColor;
    Ref<Node> ArrowUpButton = Child("ArrowUpButton");
    Ref<Node> ArrowDownButton = Child("ArrowDownButton");
    Ref<Node> SkillSwitchButton = Child("SkillSwitchButton");
    Ref<Node> SellButton = Child("SellButton");
    Ref<Node> InfoButton = Child("InfoButton");

    float btsPosY = buttonsNode->position.y;
    float btsPosYoff = btsPosY - 140;
    /// Entry k is the price of k + 1 levels. Empty when only one can be bought.
    std::vector<int> multiPrices;
    /// The next level-up follows a purchase of coins.
    bool compliteHeroUp = false;
    bool unlocking = false;
    /// The evolution screen is open over this one.
    bool EvolveOn = false;
    bool leaderOn = false;
    SequenceHandle intro;
};
