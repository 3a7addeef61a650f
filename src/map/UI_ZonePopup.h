#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/LevelNodeData.h"
#include "engine/ui/CenterOnChild.h"
#include "map/MapIsland.h"
#include "map/UI_LevelInfo.h"

class UI_ChapterPage;

/// The world map. It lives as long as the lobby scene and serves three screen states: the carousel of islands
/// (Zone), the chapter pages of the focused island (Levels), and one level with its buttons (LevelDetails).
class UI_ZonePopup : public PopupHelper {
public:
    static inline Ref<UI_ZonePopup> Instance;
    /// The stage whose island is in the middle.
    static inline Enums::StageType FocusedStage = Enums::StageType::Forest;
    static inline LevelPtr SelectedLevelData;
    /// The tint of a locked stage's island.
    static constexpr Color outIslandColor = Color::Bytes(96, 84, 105);

    /// In the current campaign.
    static bool IsUnlocked(Enums::StageType stage);

    // The buttons, which the back key and the tutorial also press.
    void BackClicked();
    void ReturnClicked();
    /// Enters the focused stage, or starts the level whose details show.
    void MainClicked();

    /// Narrows the select button beside the light and dark switch, or gives it back its width.
    void UpdateSelectBG(bool on);

    // For the item finder.
    void ToggleIslandsColliders(bool state);
    void NodeClickedFromItemPopup(LevelNodePtr data);
    /// Goes back to the stage that was focused before the finder led elsewhere.
    void ResetIslandsAndAll();

    void QuickLoot();
    void FinishQuickLoot();
    /// Brings the details and the lobby up to date after a reward that was not a quick loot's.
    void FinishQuickLootOtherStore();
    /// A quick loot is under way; the raid button waits for its end.
    bool LootClicked = false;

    // For the tutorial.
    void ShowTutorial_02_SelectBattle(bool value) { mainButton->Child("HandScaler")->SetActive(value); }
    void ShowTutorial_02_SelectLevel(bool value);
    void HideReturnButtons();

    /// Three for each stage: its title's face, outline and plate.
    const std::vector<Color> titleColors = Setting<std::vector<Color>>("titleColors");
    const std::vector<Color> titleColorsDark = Setting<std::vector<Color>>("titleColorsDark");
    /// Those of the current campaign.
    const std::vector<Color>& TitleColors() const;
    Color GetTitleColor(Enums::StageType stage, int entry) const { return titleColors.at(3 * ToInt(stage) + entry); }

    const Ref<UI_LevelInfo> LevelInfo = Child<UI_LevelInfo>("LevelInfo");

private:
    static constexpr float kIslandPosY = 0;
    static constexpr float kIslandPosUpY = 100;
    static constexpr float kTrayChapterPosY = 90;
    static constexpr float kTrayPosYOut = kTrayChapterPosY - 350;
    static constexpr float kBarPosY = 0;
    static constexpr float kBarPosOutY = kBarPosY - 130;
    /// The heights kept free above and below the chapter pages.
    static constexpr int kTopChapterBG = 344;
    static constexpr int kBottomChapterBG = 340;

    static int TrayStagePosY() { return (Screen::Height() - kBottomChapterBG - 320) / 4 + 130; }
    static int ChapterTitlePosY() { return TruncateToInt((Screen::Height() / 2 - kTopChapterBG) * -0.5f); }
    static int TopTitlePosY() { return 824 - Screen::Height(); }

    /// These two first stop whatever was fading or moving the node.
    static void SetAlphaNow(NodeArg node, float alpha);
    static Tween Slide(NodeArg node, float y, float seconds, Ease ease);

    // Set-up and the two carousels: UI_ZonePopup.cpp.
    void Wake() override { Instance = this; }
    void Start() override;
    void CreateStages();
    void CreateChapters();
    void RegisterButtons();
    void Subscribe();
    void ShowCampaign();
    void OnDarkMode();

    MapIsland& FocusedIsland() const { return *islands.at(ToInt(FocusedStage)); }
    void CentreOn(Enums::StageType stage, bool atOnce);
    void UpdateCenteredIsland(Ref<Node> centred);
    void ShowFocusedStageButton();
    Sequence UpdateIslandDrag();
    void IslandClicked(int index);
    void UpdateCenteredChapter(Ref<Node> centred);
    void UpdateTrayNode(int index);

    // Coming and going: UI_ZonePopupScreens.cpp.
    void OnZonePopup(bool on);
    void OnLevels(bool on);
    void OnShopOrChests(bool on);
    void OnAmulets(bool on);
    void OnHeroDetails(bool on);
    void OnItemDetails(bool on, Enums::LevelDrop drop);
    void OnLobby(bool on);
    void LeaveLevelDetails();
    void ForceSceneOutro();
    void ResetToIslandView();
    void ShowOnOffMainObjs(bool shown);
    Sequence AnimateIntro();
    Sequence AnimateOutro();
    Sequence FlashScreen(float duration);
    Sequence ShowChapters(bool state);
    void FillChapters();
    void MoveForChapters(bool state);
    Sequence LoadLevel();

    // The level details and quick loot: UI_ZonePopupDetails.cpp.
    void OnLevelDetails(bool on, LevelNodePtr nodedata);
    void OnLevelDetailsLeft();
    void OnTeam(bool on);
    void OnTeamClicked();
    void UpdateLevelInfo(const LevelNodeData& nodedata);
    void ShowLevelButtons();
    Sequence ShowLevelInfo();
    Sequence HideLevelInfo();
    Sequence LoadLevelDetailFromItemPopup(LevelNodePtr nodedata);
    void LoadLevelDetailsDirectly();
    Sequence ToggleTeamScreen(bool on);

    /// Offers energy if there is too little for the selected level.
    static bool RequireEnergy();
    void CheckForEnergyLabelColor();
    void UpdateRefreshPrice();
    void CheckForGemLabelColor();
    void OnLootClicked();
    void RefreshLoot();
    void RefreshLootSecondary();
    void ResetRefreshConfirmation();
    void ToggleCollectButton(bool on, bool anim);
    void OnCollectClicked();

    Ref<Node> fader = Child("fader");
    Ref<Sprite> backdrop = Child<Sprite>("backdrop");
    Ref<Node> teamBlackout = Child("chapterShade");
    Ref<Node> whiteFlash = Child("whiteFlash");
    Ref<Node> mainBlackout = Child("loadBlackout");
    Ref<Node> scalerMoveable = Child("scalerMoveable");
    Ref<Node> bottomAnchor = Child("bottomAnchor");
    Ref<Node> stageTitle = Child("stageTitle");
    Ref<Label> starCountLabels = Child<Label>("starCountLabels");
    Ref<Sprite> starCountIcon = Child<Sprite>("starCountIcon");
    Ref<Node> levelSelectLabel = Child("levelSelectLabel");
    Ref<Node> tray = Child("tray");
    std::vector<Ref<Node>> trayNodes = Children("trayNode");
    /// Shown only with the islands.
    std::vector<Ref<Node>> OnOffMainObjs = Children("islandViewOnly");

    Ref<CenterOnChild> islandCenterer = Child<CenterOnChild>("islandCenterer");
    Ref<ScrollView> mainScroller = islandCenterer->view;
    Ref<CenterOnChild> chapterCenterer = Child<CenterOnChild>("chapterCenterer");
    Ref<ScrollView> chapterScroller = chapterCenterer->view;
    Ref<Node> ChaptersFader = Child("chapterCenterer");
    Ref<Node> LevelinfoFader = Child("LevelinfoFader");

    Ref<Node> returnBar = Child("returnBar");
    Ref<Node> bottomBar = Child("bottomBar");
    std::vector<Ref<Sprite>> barPlanks = Children<Sprite>("plank");
    Ref<Node> backButton = Child("backButton");
    Ref<Node> mainButton = Child("mainButton");
    Ref<Node> SelectBtNode = Child("SelectBtNode");
    Ref<Node> LockedNode = Child("LockedNode");
    Ref<Node> TeamBtsNode = Child("TeamBtsNode");
    Ref<Node> RaidNode = Child("RaidNode");
    Ref<Node> collectButtonNode = Child("collectButtonNode");
    Ref<Node> teamButton = Child("levelTeamButton");
    Ref<Node> teamButtonHighlight = Child("teamButtonHighlight");
    Ref<Node> playButton = Child("levelPlayButton");
    Ref<Node> playHideButton = Child("playHideButton");
    Ref<Label> LevelInfoSubLabels = Child<Label>("LevelInfoSubLabels");
    std::vector<Ref<Label>> energyCostLabels{Child<Label>("levelPlayButton/price"),
                                             Child<Label>("playHideButton/price"), Child<Label>("raidButton/price")};
    std::vector<Ref<Label>> gemCostLabels{Child<Label>("refreshButton/price"), Child<Label>("refreshButton2/price")};
    Ref<Node> refreshConfirmation = Child("refreshConfirmation");
    /// Captions that play their entrance again at the end of a quick loot.
    Ref<Node> doneLabelsObj = Child("doneLabelsObj");
    Ref<Node> refreshLabelsObj = Child("refreshLabelsObj");

    const float selectBG_width = mainButton->Width();
    const float selectButtonX = mainButton->position.x;
    const float levelInfoPosY = LevelinfoFader->position.y;

    std::vector<Ref<MapIsland>> islands;
    std::vector<Ref<UI_ChapterPage>> allChapters;
    Ref<UI_ChapterPage> selectedChapter;
    Enums::StageType SavedStageFromItemPopup = Enums::StageType::Forest;
    /// The details are coming in or going out.
    SequenceHandle detailsTransition;

    /// The intro is running.
    bool clicked = false;
    bool introState = false;
    bool chaptersState = false;
    /// The prizes of a quick loot are on show, over the collect button.
    bool _colToggle = false;
    /// The second refresh button has been tapped once; for a moment after that it is deaf.
    bool refreshToConfirm = false;
    SequenceHandle refreshwait;
};
