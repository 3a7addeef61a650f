/*
 * Declares the screen that upgrades one amulet and answers its two buttons. Its input comes
 * through statics rather than arguments: the class is chosen in SelectedAmulet, and the record is
 * shared through SelectedAmuletData, from which UI_MiniHeroWidget reads the boost that it prints.
 * Nodes are looked up by name as members are initialised, so these names have to match those in
 * the layout. Longer shows are sequences, during which `clicked` holds the buttons.
 */
#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/AmuletData.h"

class UI_MiniHeroWidget;
class UI_RecipeItemWidget;

/// One class's amulet: what its next step costs, what the class's heroes gain by it, and the button that takes it.
class UI_AmuletPopup : public PopupHelper {
public:
    // Assigned in Wake, so a later popup takes the place of an earlier one.
    static inline Ref<UI_AmuletPopup> Instance;
    /// Set before the screen is loaded.
    static inline Enums::HeroClass SelectedAmulet = Enums::HeroClass::None;
    /// Stays set after the screen has closed.
    static inline AmuletPtr SelectedAmuletData;

    void BackClicked();
    void UpgradeClicked();

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void OnDisable() override;

    void ShowTitle();
    void ShowAmulet();
    void ShowNextStep();
    void SetupNextRune();
    void UpdateUpgradePrice();
    void SetupMaterials();
    void CreateHeroes();
    static void CheckForAmuletTutorial();

    Sequence AnimateIntro(float delay, float intensity);
    Sequence IntroduceMaterials(bool instant);
    Sequence _UpgradeAmulet();
    void CelebrateUpgrade();
    void RefuseUpgrade();
    void On_Amulets(bool on, Enums::HeroClass);
    void OnDarkMode(bool on);
    void OnShop(bool on);
    void CallItQuits();

    Ref<Node> screenFader = Child("screenFader");
    Ref<Node> border = Child("border");
    std::vector<Ref<Sprite>> bgs = Children<Sprite>("bg");
    Ref<Label> runeLabels = Child<Label>("runeLabels");
    Ref<Sprite> amuletIcon = Child<Sprite>("amuletIcon");
    Ref<Sprite> tierSprite = Child<Sprite>("tierSprite");
    Ref<Label> levelLabels = Child<Label>("levelLabels");
    Ref<Node> countLock = Child("countLock");
    Ref<Node> boostGlow = Child("boostGlow");
    Ref<Node> nextGradeFader = Child("nextGradeFader");
    Ref<Sprite> nextAmulet = Child<Sprite>("nextAmulet");
    Ref<Sprite> nextBackground = Child<Sprite>("nextBackground");
    Ref<Node> upgradeFader = Child("upgradeFader");
    Ref<Node> fullyUpgradedFader = Child("fullyUpgradedFader");
    Ref<Node> upgradeButton = Child("upgradeButton");
    Ref<Node> upgradeNode = Child("upgradeNode");
    Ref<Label> costLabels = Child<Label>("costLabels");
    Ref<Label> unlockupgradeLabels = Child<Label>("unlockupgradeLabels");
    Ref<Node> MaterialsItem = Child("MaterialsItem");
    Ref<Node> miniHero = Child("miniHero");
    Ref<Node> heroesView = Child("heroesView");
    Ref<Node> buttonAnchor = Child("buttonAnchor");
    Ref<Node> backButton = Child("backButton");
    // The price's colour as the layout gives it, kept before anything repaints the label. It must
    // stay declared after costLabels, because members are initialised in the order of their
    // declaration.
    Color upgradeLabelColor = costLabels->color;

    // Keyed by the kind of material, so that a widget can be found again from its drop.
    OrderedMap<Enums::LevelDrop, Ref<UI_RecipeItemWidget>> materialWidgets;
    std::vector<Ref<UI_MiniHeroWidget>> miniHeroes;
    /// Holds the buttons during animations, and once the screen is closing.
    bool clicked = false;
};
