#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/StoreData.h"

class UI_RecipeItemWidget;

/// The selected stall's popup: its details, and a second screen that sells its next star.
class UI_StorePopup : public PopupHelper {
public:
    static inline Ref<UI_StorePopup> Instance;
    /// The missing spices have just been bought, so the next upgrade is not checked.
    static inline bool BoughtOut = false;

    void OnGoToUpgradeClicked();
    void OnUpgradeClicked();
    void OnUpgradeConfirmed();
    void OnQuitClicked();
    void OnAndroidBack();
    /// The evolution item's popup has closed.
    void ReturnFromEvoScreen();
    /// Recounts the spices.
    void RefreshValues();
    /// Spares the player the tutorial about upgrades.
    void CheckForTutorialSkippy();

private:
    static constexpr int stargap = 27;

    void Wake() override { Instance = this; }
    void Start() override;

    // Filling the screens.
    void Setup();
    void ShowStall();
    void ShowEvolutionItem();
    void ShowStars();
    void ShowNextStar();
    void CreateRecipeItems();
    void ShowLevelRequirement();
    void ShowSixthStar();
    bool OffersSixthStar() const;

    // Moving between them.
    Sequence AnimateEntrance();
    void OnGoToUpgrade(bool force);
    void ReturnToStoreDetailsClicked();
    void ReturnToStoreDetails(bool force);
    Sequence LaunchUpgradeScreen(bool state);
    Sequence FollowItemPopup(bool on);
    Sequence OnQuitClickedCoroutine();
    void RefuseUpgrade();

    Ref<Node> Blackout = Child("Blackout");
    Ref<Node> PopupEdge = Child("PopupEdge");
    Ref<Node> InfoFader = Child("InfoFader");
    Ref<Node> UpgradeFader = Child("UpgradeFader");
    Ref<Node> QuitButtonAnchor = Child("QuitButtonAnchor");
    Ref<Node> ButtonsNode = Child("ButtonsNode");
    Ref<Node> UpgradeButton = Child("UpgradeButton");
    Ref<Node> GoToUpgradeButton = Child("GoToUpgradeButton");
    Ref<Sprite> StoreIcon = Child<Sprite>("StoreIcon");
    Ref<Sprite> StoreIconInfo = Child<Sprite>("StoreIconInfo");
    Ref<Label> TitleLabelsInfo = Child<Label>("TitleLabelsInfo");
    Ref<Label> EarningsLabels = Child<Label>("EarningsLabels");
    std::vector<Ref<Sprite>> StarsSprites = Children<Sprite>("StarsSprites/star");
    std::vector<Ref<Sprite>> StarsSpritesInfo = Children<Sprite>("StarsSpritesInfo/star");
    Color InfoBgColor = Setting<Color>("InfoBgColor");

    StorePtr data;
    OrderedMap<Enums::LevelDrop, Ref<UI_RecipeItemWidget>> recipeWidgets;
    /// The height of the two button holders when they show, and when they are away.
    float anchorY = 0;
    float anchorOffY = 0;
    bool upgradeScreen = false;
    /// One popup sells one star.
    bool upgraded = false;
    /// This upgrade comes through the purchase of the missing spices.
    bool compliteStoreUp = false;
};
