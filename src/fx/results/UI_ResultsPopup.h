#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/PrizeData.h"

class ResultsCounter;
class ResultsPanel;
class RewardChest;
class RewardRow;

/// Hands out rewards with a chest: after a campaign battle, for a quick loot, and for the chests of the shop, the daily
/// gift and bundles. All but the experience is granted before anything shows. A won battle also leads on to the next
/// level, and sells the energy for it.
class UI_ResultsPopup : public PopupHelper {
public:
    static inline Ref<UI_ResultsPopup> Instance;
    // These describe the latest popup, also after it has gone.
    /// There is no battle behind it.
    static inline bool QuickLoot = false;
    /// It opens a chest of the shop, the daily gift or a bundle.
    static inline bool ShopChest = false;
    /// The player has tapped to hurry the cards.
    static inline bool SkipAnims = false;
    static inline bool Opening = false;
    static inline std::vector<PrizeData> prizes;
    static inline int _xpMultiplier = 1;
    static inline int _goldMultiplier = 1;
    /// The golden chest has completed a cycle with no level left to gain.
    static inline bool IgnoreChestUpgrade = false;

    static bool IsBundleChest();
    static bool IsDailyChest();

    /// Draws what the popup is to show and grants it, after a battle the experience too, so that whoever charges for it
    /// calls this in the same frame, before the popup is loaded: a popup that cannot be built or shown then costs
    /// nothing. A popup loaded without it draws for itself as it starts.
    static void GrantRewards();

    /// Fades away. `Instance` is absent from this call on.
    void DestroyMyself();
    /// Offers a level-up if one is due, and brings the buttons in.
    void ShowContinueButton();

    // After the player's energy or gems have changed.
    void ReflashNextButton();
    void ReflashTopAnchor();
    void ShowGetEnergyPopup();

    // Where rewards fly to in a battle, in the world, and the flash when one arrives.
    Vec2 GetEnergyPos() const;
    Vec2 GetGemsPos() const;
    void HighlightEnergy();
    void HighlightGems();

    // Each shows the badge on the way back to the lobby if something waits there.
    void CheckForTeamNotification();
    void CheckForChestKeys();
    void CheckForStores();

private:
    enum class Mode { Battle, QuickLoot, Chest };
    /// The first games leave the player only one way on.
    enum class Guidance { None, OnlyNext, OnlyBack };

    // The show: UI_ResultsPopup.cpp
    void Wake() override { Instance = this; }
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Setup();
    /// `GrantRewards`; `testMode` counts a battle as won with two stars.
    static void Draw(bool testMode);
    static void ChooseMode();
    void SetupStage();
    static bool HasChest() { return mode != Mode::Battle || _stars > 0; }
    float spd() const;
    Sequence AnimateEntrance();
    Sequence CelebrateWin();
    Sequence DropChest();
    Sequence WatchForReveal();
    static Sequence CheckForSpeedUpTap();
    Sequence OpenChest();
    void FinishChestReveal();
    void FinishShopChest();
    void FinishQuickLoot();
    void FinishBattle();
    void SlideButtonsIn(float seconds);
    void ButtonClicked();
    void QuitScene();

    // The rewards: UI_ResultsPopupPrizes.cpp
    static bool GetIsDark();
    static bool IsFirstBossKill();
    static void CreateChest();
    static Enums::ChestTypes RollLevelChest();
    void DressChest();
    static void CreateResultsPrizes();
    static void PayForQuickLoot();
    static void CreateShopPrizes();
    static void GrantExperience();
    void FinishCollection();

    // The way on: UI_ResultsPopupNextLevel.cpp
    static int ForestLevelsWon();
    static Guidance CurrentGuidance();
    void SetupEnergyOffers();
    void ResetLevelButton();
    void ShowLevelButtons();
    bool TakeClick();
    void NextButtonClicked();
    void ADEnergyButtonClicked();
    Sequence WaitForAdvert();
    void CostGemsEnergyButtonClicked();
    void ReceiveEnergy(int amount);
    void BackEnergyClicked();

    Ref<Node> ChestFader = Child("ChestFader");
    Ref<Node> Blackout = Child("Blackout");
    Ref<Node> RewardGlow = Child("RewardGlow");
    Ref<Node> rewardRibbon = Child("rewardRibbon");
    Ref<Node> RevealFX = Child("RevealFX");
    Ref<Node> ChestFireNode = Child("ChestFireNode");
    Ref<Node> TipLabel = Child("TipLabel");
    Ref<Node> XPLevelUpFader = Child("XPLevelUpFader");
    Ref<ResultsPanel> panel = Child<ResultsPanel>("ResultsPanel");
    Ref<RewardChest> chest = Child<RewardChest>("ChestNode");
    Ref<RewardRow> ItemsMover = Child<RewardRow>("ItemsMover");
    Ref<ResultsCounter> energyCounter = Child<ResultsCounter>("energyCounter");
    Ref<ResultsCounter> gemCounter = Child<ResultsCounter>("gemCounter");

    Ref<Node> buttonNode = Child("buttonNode");
    Ref<Node> MainButton = Child("MainButton");
    Ref<Node> levelButtons = Child("levelButtons");
    Ref<Node> LevelMainButton = Child("LevelMainButton");
    Ref<Node> LevelMainHideButton = Child("LevelMainHideButton");
    Ref<Node> LevelNextButton = Child("LevelNextButton");
    Ref<Node> LevelNextHideButton = Child("LevelNextHideButton");
    Ref<Node> ReadyGlow = Child("LevelMainButton/ReadyGlow");
    Ref<Node> Notification = Child("LevelMainButton/Notification");
    Ref<Node> guideHand = Child("LevelNextButton/HandScaler");
    Ref<Label> EnergyLevelLabels = Child<Label>("LevelNextButton/price");
    Ref<Label> EnergyLevelHideLabels = Child<Label>("LevelNextHideButton/price");

    Ref<Node> EnergyFader = Child("EnergyFader");
    Ref<Node> energyBlackout = Child("EnergyFader/Blackout");
    Ref<Node> ADSEnergyButton = Child("ADSEnergyButton");
    Ref<Node> BigEnergyButton = Child("BigEnergyButton");
    Ref<Node> CloseEnergyButton = Child("EnergyFader/closeButton");
    Ref<Label> ADSEnergyLabels = Child<Label>("ADSEnergyLabels");
    Ref<Label> BigEnergyLabels = Child<Label>("BigEnergyLabels");
    Ref<Label> BigEnergyGemLabls = Child<Label>("BigEnergyButton/price");
    Color energyNormalColor = EnergyLevelLabels->color;
    Color energyPopupGmesNormalColor = BigEnergyGemLabls->color;

    /// By `Enums::ChestTypes`.
    std::vector<Color> ChestGlowColors = Setting<std::vector<Color>>("chestGlowColors");
    /// Counts every battle as won with two stars.
    bool TEST_MODE = Setting("testMode", false);

    // What `GrantRewards` drew, for the popup that shows it.
    static inline bool granted = false;
    static inline Mode mode = Mode::Battle;
    static inline int _stars = 0;
    static inline Enums::ChestTypes chestType = Enums::ChestTypes::None;
    static inline int chestLevel = 0;
    static inline bool darkChest = false;
    /// Shown on a card: stored, and not yet told to the screens.
    static inline int xpDue = 0;
    int buttonPos = 0;
    bool revealFinished = false;
    /// A button or a tap is being handled.
    bool clicked = false;

    int nextLevelNeedEnergy = 2;
    int ADGetEnergy = 7;
    int GemGetEnergy = 80;
    int GemsCostGetEnergy = 100;
    SequenceHandle advert;
};
