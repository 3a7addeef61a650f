#pragma once

#include "app/popups/PopupHelper.h"

namespace engine {
class ScrollView;
}

/// The lobby: the bar of buttons under the market town, and the choice of what greets the player on arriving.
class UI_MainScreen : public PopupHelper {
public:
    static inline Ref<UI_MainScreen> Instance;
    /// Where a detail screen returns to.
    static inline Enums::ScreenState StateOrigin = Enums::ScreenState::None;

    // The buttons. They act only in the main lobby.
    void GoToZoneSelection() { Open(Enums::ScreenState::Zone); }
    void OpenHeroes() { Open(Enums::ScreenState::Heroes); }
    void OpenShop() { Open(Enums::ScreenState::Shop); }
    void OpenChests() { Open(Enums::ScreenState::Chests); }
    void SettingsClicked() { Open(Enums::ScreenState::Settings); }
    void outSideOpenShopPayOutReward() { OpenShop(); }
    static void OpenLevelUpScreen() { LoadPopup<Enums::Popups::XpLevelUpPopup>(); }

    void OnMainLobby(bool on);
    void ShowBottomHUD(bool state);
    /// Shows or hides the town at once.
    void ToggleFader(bool on);
    void EnableStoreScrolling(bool on);

    /// Every badge that a reward can change, here and in the town and the deck. The shop's is not one of them.
    void UpdateAllNotifications();
    void CheckForTeamNotification();
    void CheckForChestKeys();
    /// A `soft` badge stands for a level-up, the other for an unlock or an evolution.
    void ToggleTeamNotification(bool state, bool soft) { light.ShowTeamBadge(state, soft); }
    void ToggleTeamNotification_Dark(bool state, bool soft) { dark.ShowTeamBadge(state, soft); }
    void ToggleChestNotification(bool state) { light.chestNotification->SetActive(state); }
    void ToggleChestNotification_Dark(bool state) { dark.chestNotification->SetActive(state); }
    void ToggleShopNotification(bool state) { shopNotification->SetActive(state); }

    /// Where tokens and figurines fly to, in the world, and the flash when one arrives.
    Vec2 HeroesButtonPos() const { return CurrentBar().teamButton->WorldPosition(); }
    void HighlightHeroesButton();
    /// Back in the lobby, holds its buttons until a bought bundle's figurines have landed.
    Sequence CollectBundleFigs();

    // The tutorial's pointing hands.
    Vec2 GetBattleButtonPos() const { return light.playButton->WorldPosition(); }
    void ShowTutorial_02_Battle() { ShowHand(light.playButton, true); }
    void ShowTutorial_02_OpenStall(bool on) { tutorialStallHand->SetActive(on); }
    void ShowTutorial_03_CollectGold(bool on) { tutorialStallHand->SetActive(on); }
    void ShowTutorial_05_OpenHeros(bool on) { ShowHand(light.teamButton, on); }
    void ShowTutorial_06_OpenChest(bool on) { ShowHand(light.chestsButton, on); }
    void ShowTutorial_07_OpenHeros(bool on) { ShowHand(light.teamButton, on); }

    // The gem sale, which this edition keeps switched off.
    static inline bool PromoIsOn = false;
    static inline bool ShowPromoTimer = false;
    static bool IsPromoting();
    static int GetEndOfPromotionInSecs() { return SaturateToInt(Clock::SecondsSince(PromoEndTime)); }
    static void EndPromo() { PromoIsOn = false; }
    void ShowPromotionPopup();
    void CheckForSalePopupAfterDailyChest();

    // Scene nodes beside the lobby that other screens reach through it.
    Ref<Node> popupNest;
    Ref<Node> logoNest;
    Ref<Node> MainBlackout;

private:
    /// The bar's buttons in one of its two looks.
    struct Bar {
        void ShowTeamBadge(bool state, bool soft) const;

        Ref<Node> buttonsFader;
        Ref<Node> playButton = buttonsFader->Child("playButton");
        Ref<Node> teamButton = buttonsFader->Child("teamButton");
        Ref<Node> shopButton = buttonsFader->Child("shopButton");
        Ref<Node> chestsButton = buttonsFader->Child("chestsButton");
        Ref<Node> settingsButton = buttonsFader->Child("settingsButton");
        Ref<Sprite> teamNotification = teamButton->Child<Sprite>("notification");
        Ref<Node> chestNotification = chestsButton->Child("notification");
    };

    void Wake() override;
    void Start() override;
    void Subscribe();
    void RegisterButtons(const Bar& bar);
    static void CheckForDarkModeTutorials();
    static Sequence TurnFirstsyOff();
    Sequence StartGame();
    static bool IsPromoToBeShown();

    static void Open(Enums::ScreenState screen);
    Sequence AnimateOutro();
    void OnItem(bool on, Enums::LevelDrop drop);
    void OnDarkMode(bool isDark);
    static void OnLevelUpDue();

    const Bar& CurrentBar() const;
    static void ShowHand(const Ref<Node>& button, bool on) { button->Child("HandScaler")->SetActive(on); }

    static inline bool promoShowed = false;
    static inline bool promoChecked = false;
    static inline DateTime PromoEndTime;

    Bar light{Child("buttonsFader")};
    Bar dark{Child("buttonsFaderDark")};
    Ref<Node> shopNotification = light.shopButton->Child("notification");
    Ref<Node> bottomNode = Child("bottomNode");
    Ref<Node> fader = Child("fader");
    Ref<Node> tutorialStallHand = Child("tutorialStallHand");
    Ref<ScrollView> RestScroll;
    Vec2 bottomPos = bottomNode->position;
    Vec2 bottomHiddenPos = bottomPos - Vec2(0, 400);
};
