#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/StoreData.h"
#include "town/StallQueue.h"
#include "town/StallWalkers.h"
#include "town/UI_EvoTopFeedback.h"
#include "town/UI_StoreWidgets.h"

class UI_StoreButton;

/// One page of the town: shows a stall's record, and opens, collects, speeds up and celebrates for the player.
/// The sale is nothing but the record's starting time, so it goes on while the game is closed.
class UI_Store : public PopupHelper {
public:
    NAMED_MEMBER_ENUM(StoreStage, ToUnlock, ToCollect, Open, Closed, Locked, EvoDropped, None)

    /// Some stall is playing its level-up. Taps are ignored, and timers wait.
    static inline bool IsUpgrading = false;
    /// The next `StoreClicked` acts in any screen state.
    static inline bool forceClick = false;

    void InitStore(StorePtr data, Ref<UI_StoreButton> button);
    /// Works out `State` and shows it.
    void UpdateStatus();
    void UpdateUpgradeUI();
    /// `value` is the share of the sale that has passed.
    void UpdateBar(float value);
    void ShowEvoProgression(bool completed);
    bool IsSelected() const;

    void StoreClicked();
    void OpenStorePopupUpgrade();
    void SpeedUpStoreSalesCallback();
    /// The record already has its new star.
    void AnimateStarLevelUp() { Run(AnimateLevelUpCoroutine()); }

    // For the tutorial.
    void GlowStore(bool on, float intensity = 1.5f);
    void CancelTimer() { timerCoroutine.Stop(); }
    void HideLockedUI();
    void ShowTutorial_12_CollectEVO(bool value) { tutorialHand->SetActive(value); }
    void PrepareTutorialOpening();
    void TutorialOpen();
    /// Lightning clears the street of the enemies that besiege the stall.
    void ZapEnemies();
    void TutorialHighlightBlobs();

    const Ref<UI_StoreWidgets> storeWidget = Child<UI_StoreWidgets>("storeWidget");
    const Ref<UI_EvoTopFeedback> EvoFeedback = Child<UI_EvoTopFeedback>("EvoFeedback");
    StorePtr Data;
    StoreStage State = StoreStage::None;
    /// A batch of evolution items is on its way to the ground, and cannot be collected yet.
    bool AnimatingEvos = false;

private:
    /// The width of one star on the star bar.
    static constexpr int starWidth = 36;
    /// The timer bar's two round ends, the least it is drawn.
    static constexpr float kLeastBarWidth = 6;

    // Setting up and showing.
    void RegisterTaps();
    void PaintEvoButton();
    void PaintPanel(Color panel, Color button);
    void UpdateUIDarkness();
    void UpdateStallNameLabels();
    StoreStage StageOfRecord() const;
    void ShowLock();
    void ShowFigures();
    void ShowBubbles();
    void ShowStars(int stars);
    void ShowTimeOfDay();
    void ResetStage();
    void ShowStage();
    void ShowToCollect();
    void ShowOpen();
    void ShowClosed();

    // Selling.
    void ClickToCollect();
    void ClickClosed();
    void ClickLocked();
    void OpenStore(bool animate);
    void CollectSales(bool instantly);
    void CheckForEvoTutorial();
    void SpeedUpStoreSales();
    Sequence UpdateTimers();
    void FinishSale();
    Sequence AnimateReadyButton();
    Sequence AnimateCollectButton();

    // Ceremonies.
    void BeginInauguration();
    Sequence AnimateInauguration();
    void ShowRibbon();
    void InaugurateStore();
    Sequence AnimateLevelUpCoroutine();
    void RestartAtNewLevel();
    Sequence FlyNewStar();
    void CollectEvos();
    Sequence CollectEvosVisuals();
    void OnStallPopup(bool on);
    std::vector<Ref<Sprite>> EnemiesOnStreet() const;

    // On and around the booth.
    Ref<StallQueue> queue = Child<StallQueue>("queue");
    Ref<StallWalkers> walkers = Child<StallWalkers>("walkers");
    Ref<Node> StatClickCollider = Child("StatClickCollider");
    Ref<Node> CloseSign = Child("CloseSign");
    Ref<Node> CollectNode = Child("CollectCall");
    Ref<Label> IngredientLabels = Child<Label>("IngredientLabels");
    Ref<Sprite> IngredientIcon = Child<Sprite>("IngredientIcon");
    Ref<Node> InaugurationNode = Child("InaugurationNode");
    Ref<Node> InaugurationFX = Child("InaugurationFX");
    Ref<Node> StarFX = Child("StarFX");
    Ref<SpriteAnimation> StarFXPlin = Child<SpriteAnimation>("StarFXPlin");

    // The panel below the street.
    Ref<Node> UINode = Child("UINode");
    Ref<Sprite> UIBackground = Child<Sprite>("UIBackground");
    Ref<Label> NameLabels = Child<Label>("NameLabels");
    Ref<Node> StarProgress = Child("StarProgress");
    Ref<Node> StarProgressBG = Child("StarProgressBG");
    Ref<Label> IngredientLabelsUI = Child<Label>("IngredientLabelsUI");
    /// The bubble labels' own face and shade, which a stall ready to open trades for its tile's.
    Color IngredientFontColor;
    Color IngredientFontColorSec;
    Ref<Sprite> IngredientIconUI = Child<Sprite>("IngredientIconUI");
    Ref<Node> StorePopupButton = Child("StorePopupButton");
    Ref<Node> StorePopupButtonFace = Child("StorePopupButton/face");
    Ref<Node> StorePopupButtonVol = Child("StorePopupButton/shadow");
    Ref<Sprite> MiniSprite = Child<Sprite>("MiniSprite");
    Ref<Node> MiniSpriteArrow = Child("MiniSpriteArrow");
    Ref<Node> LockedNode = Child("LockedNode");
    Ref<Label> LockedLabels = Child<Label>("LockedLabels");
    Ref<Label> LockedDetailLabel = Child<Label>("LockedDetailLabel");
    Ref<Sprite> LockedCheckmark = Child<Sprite>("LockedCheckmark");

    // The panel's right end, which holds one of these at a time.
    Ref<Node> OpenNode = Child("OpenNode");
    Ref<Node> TimerBG = Child("TimerBG");
    Ref<Sprite> ProgressBar = Child<Sprite>("ProgressBar");
    Ref<Label> TimeLabel = Child<Label>("TimeLabel");
    Ref<Node> CloseNode = Child("CloseNode");
    Ref<Node> ReadyNode = Child("UINode/ReadyNode");
    Ref<Node> ReadyButton = Child("ReadyButton");
    Ref<Node> CollectUI = Child("CollectUI");
    Ref<Node> CollectButton = Child("CollectButton");
    Ref<Label> CollectButtonCoinLabels = Child<Label>("CollectButtonCoinLabels");
    Ref<Node> EvoButtonNode = Child("EvoButtonNode");
    Ref<Node> EvoButton = Child("EvoButton");
    Ref<Node> ClickGlow = Child("ClickGlow");
    Ref<Node> tutorialHand = Child("tutorialHand");

    Ref<UI_StoreButton> MyButton;
    float storeUIY = 0;
    float fullbar = 0;
    /// The left end of the star bar at rest, in the page's space.
    Vec2 starPos;
    bool alreadyunlocked = false;
    /// The press that cut the ribbon is still held. Its release is no tap on the stall that it opened.
    bool cuttingRibbon = false;
    /// The next collection follows a speed-up.
    bool quickRecovery = false;
    SequenceHandle timerCoroutine;
};
