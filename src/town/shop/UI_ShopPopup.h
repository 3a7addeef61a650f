#pragma once

#include "app/StateManager.h"
#include "app/popups/PopupHelper.h"
#include "data/records/ShopPages.h"
#include "town/shop/ChestOffer.h"

namespace engine {
class CenterOnChild;
}
class ChestDisplay;
class ChestLevelBar;
class ShopPackCard;
class ShopPanel;
class UI_BundleWidget;

/// A row of pages that serves three screens: the shop, the chests, and the gem page alone for a revive in battle.
/// Each of them can stage the opening of a chest, whose prizes are the results popup's business.
class UI_ShopPopup : public PopupHelper {
public:
    using ShopPages = ::ShopPages;
    using ChestsPages = ::ChestsPages;

    static inline Ref<UI_ShopPopup> Instance;
    /// The page in the middle, and so the one that the shop opens on next.
    static inline ShopPages ShopPage = ShopPages::None;
    static inline ChestsPages ChestsPage = ChestsPages::None;
    /// Set while the chest of a bundle is revealed.
    static inline Enums::ChestTypes BundleChestPurchased = Enums::ChestTypes::None;
    /// The results popup clears it from the end of a shop chest's reveal until it closes.
    static inline bool IsWaitingForReturn = true;

    static constexpr std::array CoinPackageNames{"shop_gold_pouch", "shop_gold_bucket", "shop_gold_wagon"};
    static constexpr std::array dark_CoinPackageNames{"dark_shop_gold_pouch", "dark_shop_gold_bucket",
                                                      "dark_shop_gold_wagon"};
    static constexpr std::array GemPackageNames{"shop_gem_pile",   "shop_gem_pouch", "shop_gem_bucket",
                                                "shop_gem_barrel", "shop_gem_crate", "shop_gem_wagon"};

    static bool isShop() { return StateManager::ScreenState == Enums::ScreenState::Shop; }
    static bool isChests() { return StateManager::ScreenState == Enums::ScreenState::Chests; }
    static bool isBattleShop() { return StateManager::ScreenState == Enums::ScreenState::Gameplay; }
    /// Never in battle.
    bool isOn() const { return StateManager::ScreenState == MyScreen; }
    void OnBackButton();

    // The shop.
    void BuyGold(int index);
    void BuyDarkGold(int index);
    /// Takes the card's place in the row, not its pack.
    void BuyGems(int position);
    /// A figurine bundle has been paid for: the card of the current mode grants it and closes the shop.
    void UpdateBundleWidget();
    /// Only redraws that mode's card: a bundle bought for money is credited and recorded by `PaidGoods`.
    void ShowBundleSold(bool isDark);

    // The chests.
    /// The next opening of the chests screen keeps this page through its set-up.
    static void RequestChestsPage(ChestsPages page) { requestedPage = ChestsPage = page; }
    /// Pays for the chest of `ChestsPage` and opens it.
    void OnChestClicked();
    /// Opens the chest of `ChestsPage`, which has been paid for.
    Sequence BuyChest();
    /// Colours the title for a bundle's chest.
    void UpdateChestColors();
    /// In the tutorial the magic chest shows as affordable.
    void UpdateChestPriceColors(bool ChestTutorial);
    void ShowTutorial_06_OpenGoldChest(bool value);

private:
    /// A title's face and outline.
    struct Ink {
        Color color1;
        Color color2;

        void Apply(Label& label) const;
    };

    void Wake() override;
    void Start() override;
    void OnDisable() override;
    void Subscribe();
    void Setup();
    bool SellsChests() const { return MyScreen == Enums::ScreenState::Chests; }
    int PageIndex() const;
    void UpdateCenteredPage(Ref<Node> page);
    void UpdateTrayNode(int pageIndex);
    void UpdateShopFocus(ShopPages page);
    Sequence AnimateIntro();
    Sequence FadeIn();
    void AllowScrolling(bool on);
    void SlideBackButton(bool in, float seconds, Ease ease);
    void OnDarkMode(bool on);
    void UpdateDarkVisuals(bool isDark);

    // UI_ShopPopupStalls.cpp
    void SetupShopScreen();
    void SetupBattleShop();
    static void ChooseShopPage();
    static void LaunchMarketTutorial();
    void SetupCoinCards(bool isDark);
    void SetupGemCards(bool onSale);
    void SetupBundles();
    void SetupMarket();
    void ShowMarketLocked();
    void UpdateMarketTimer();
    void UpdateShopPriceColors();
    void BuyItem(Enums::ItemType type, int index, ShopPackCard& card);
    std::vector<Ref<ShopPackCard>> CoinCards(bool isDark) const;
    std::vector<Ref<ShopPackCard>> GemCards() const;
    Ref<UI_BundleWidget> BundleCard(bool isDark) const;

    // UI_ShopPopupChests.cpp
    void SetupChestsScreen();
    void UpdateChetsVisuals();
    Ink ChestInk(ChestsPages page) const;
    void ClearStage();
    void TitleRewards();
    Sequence WaitForReturn(bool countsForLevel);
    void RestoreStage();

    static inline std::optional<ChestsPages> requestedPage;

    Enums::ScreenState MyScreen = Setting("screen", Enums::ScreenState::Shop);
    Ref<Node> popupFader = Child("popupFader");
    Ref<Node> blackout = Child("blackout");
    Ref<Node> mountainsFader = Child("mountainsFader");
    Ref<CenterOnChild> pager = Child<CenterOnChild>("pager");
    std::vector<Ref<ShopPanel>> pages = GetNode().GetAll<ShopPanel>();
    std::vector<Ref<ChestDisplay>> chests = GetNode().GetAll<ChestDisplay>();
    Ref<ChestLevelBar> levelBar = OptionalChild<ChestLevelBar>("levelBar");
    Ref<Node> tray = Child("tray");
    Ref<Node> backAnchor = Child("backAnchor");
    Ref<Node> rewardsFader = Child("rewardsFader");
    Ref<Label> rewardsTitle = Child<Label>("rewardsFader/title");
    /// Keeps taps from the top bar while it shows over a chest's prizes.
    Ref<Node> revealBlocker = Child("revealBlocker");

    Color blackoutColor = blackout->color;
    Color blackoutColorDarker = Setting<Color>("blackoutColorDarker");
    Color lockedMarketColor = Setting<Color>("lockedMarketColor");
    // Pairs of face and outline: for each level of the gold chest, for the two gem chests, and for all dark ones.
    std::vector<Color> ChestColors = Setting<std::vector<Color>>("chestColors");
    std::vector<Color> ChestLabelColors = Setting<std::vector<Color>>("chestLabelColors");
    std::vector<Color> darkNameColors = Setting<std::vector<Color>>("darkNameColors");
    Ink bundleInk;
    bool openedInDark = StateManager::DarkMode;

    /// The page in the middle, once there is one.
    int selection = -1;
    /// The first intro is still to finish.
    bool firstsy = true;
    bool animating = false;
    bool isShowingChest = false;
    /// The lobby's badges may be out of date.
    bool purchased = false;
};
