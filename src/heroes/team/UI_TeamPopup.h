#pragma once

#include "app/popups/PopupHelper.h"
#include "heroes/team/DeckCards.h"
#include "heroes/team/TeamTotals.h"

/// The editor of the light, the dark and the arena deck. It shows as a full screen, where swaps wait for Confirm, and
/// as a row under the details of a level or an arena floor, where they are stored at once. The totals that it last
/// worked out are those that the battle is fought with.
class UI_TeamPopup : public PopupHelper {
public:
    static inline Ref<UI_TeamPopup> Instance;
    /// The slot that the dragged card was last over.
    static inline Ref<UI_HeroSlot> DroppedSlot;

    /// The arena screen exists.
    static bool isArena();
    /// The arena is always played with light heroes.
    static bool isDarkMode();

    /// The cards are all there, made again now if some could not be before. The team screen and the arena's choice of
    /// a team are refused while they are not.
    bool Ready();

    void OnTeam(bool on);
    void OnLevelDetails(bool on, LevelNodePtr nodedata);
    void OnDarkMode(bool isDark);
    void HideTopHeroesBox();
    void ForceTeamBlackout(bool hide);
    /// Until it is shown again, or the lobby is loaded again.
    void HideBackButton() { closeButton->SetActive(false); }
    void ShowBackButton() { closeButton->SetActive(true); }

    void UpdateDeckStats(bool animateBoosts);
    /// Redraws the cards.
    void RefreshAllStatus(bool forceModes);
    /// Redraws the cards and the totals.
    void UpdateHeroNotifications();
    void SelectWidget(int heroIndex);

    // After a hero was unlocked. Each goes by the hero's own side, whatever the lobby's mode.
    void AddToDeck(int slotIndex, int heroIndex);
    void AddHeroToTopDeck(int heroIndex);
    /// Only the light deck has padlocks.
    void DisableDeckLock(int i) { light.slots.at(i)->TogglePadlock(false); }
    void UpdateWhisps() { dark.RecolourWhisps(); }

    // For the cards and slots.
    /// Lets the slots take the pointer in place of the other cards.
    void DisableHeroDrop(Ref<UI_CharacterWidget> exception);
    Sequence UpdateCardSwap(Ref<UI_CharacterWidget> card);
    Ref<UI_CharacterWidget> GetHero(int index);
    /// Also draws the player's eye to Confirm, if so.
    bool DeckIsChanged();
    Ref<ScrollView> CurrentScrollView() { return Current().scrollView; }

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;
    /// A card that cannot be built closes the whole editor: a deck shown without some of its heroes would store them
    /// out of it.
    void OnPartUnbuilt() override;
    void CardsFailed(const std::string& problem);
    bool BuildCards();

    DeckCards& SideOf(bool isDark) { return isDark ? dark : light; }
    DeckCards& Current() { return SideOf(isDarkMode()); }
    static std::vector<int> CurrentDeck();
    bool DiffersFromStored();
    void RefreshDeck(const std::vector<int>& newDeck);
    void ToggleDecks(bool arena);
    void SaveDeck(bool saveToMemory, bool animateBoosts);
    void SaveArenaDeck();
    void RevertDeck();
    void ConfirmClicked();
    void CancelClicked();
    Tween Swap(Ref<UI_CharacterWidget> card, Ref<UI_CharacterWidget> other);
    void EnableHeroDrop(DeckCards& side);

    void SetupDisplay();
    void FollowScreens();
    Sequence AnimateTeamIntro();
    Sequence AnimateArenaTeamIntro();
    void LiftTopHeroesBox(float y);
    void RevealEditor(float topBoxY);
    void LeaveEditor();
    void ToggleButtons(bool state);
    Sequence ShowMyTeamTray(bool state);
    Sequence ToggleTeam(bool state);
    void ClosePopup();
    void CancelArenaTeam();
    void ArenaTeamConfirmed();
    void AnimateTray();
    void FadeOut();
    void CheckForBlackoutAlpha(bool on);
    void OnHeroDetails(bool on, HeroPtr hero);
    void OnAmulets(bool on, Enums::HeroClass);
    void OnArena();
    void OnItemDetails(bool on, Enums::LevelDrop drop);
    void SetupColors();
    void ToggleTeamStats();
    void ShowTotals(const TeamTotals& totals, const HeroPtr& leader);

    DeckCards light{false, Child("deckRow"), Child("TopHeroesPanel")};
    DeckCards dark{true, Child("deckRow_Dark"), Child("TopHeroesPanel_Dark")};

    Ref<Node> TeamPopupFader = Child("TeamPopupFader");
    Ref<Node> teamBlackout = Child("teamBlackout");
    Ref<Node> teamTrayNode = Child("teamTrayNode");
    Ref<Node> teamTrayPositioner = Child("teamTrayPositioner");
    Ref<Node> teamBorder = Child("teamBorder");
    Ref<Sprite> teamBG = Child<Sprite>("teamBG");
    Ref<Node> leaderFrame = Child("leaderFrame");
    Ref<DragDropContainer> dragDropContainer = Child<DragDropContainer>("teamTrayNode");
    Ref<Node> TopHeroesBox = Child("TopHeroesBox");
    Ref<Sprite> topBoxBG = Child<Sprite>("topBoxBG");
    Ref<Node> noMoreHeroesLabel = Child("noMoreHeroesLabel");
    Ref<Node> buttonsTray = Child("buttonsTray");
    Ref<Node> closeButton = Child("closeButton");
    Ref<Node> confirmButton = Child("confirmButton");
    Ref<Node> infoToggleButton = Child("infoToggleButton");
    Ref<Node> statsOnFader = Child("statsOnFader");
    Ref<Node> powerStatFader = Child("powerStatFader");
    Ref<Label> hpLabels = Child<Label>("hpLabels");
    Ref<Label> attackLabels = Child<Label>("attackLabels");
    Ref<Label> recoveryLabels = Child<Label>("recoveryLabels");
    Ref<Label> leaderSkillLabels = Child<Label>("leaderSkillLabels");
    Ref<Label> teamPowerLabels = Child<Label>("teamPowerLabels");
    Ref<Label> teamTitleLabels = Child<Label>("teamTitleLabels");
    std::vector<Ref<Node>> lightFaders = Children("lightFader");
    std::vector<Ref<Node>> darkFaders = Children("darkFader");

    Color bgOnColor = Setting<Color>("bgOnColor");
    Color bgOffColor = Setting<Color>("bgOffColor");
    // The face and the outline of the titles.
    std::vector<Color> TeamTextColors = Setting<std::vector<Color>>("teamTextColors");
    std::vector<Color> DarkTextColors = Setting<std::vector<Color>>("darkTextColors");
    std::vector<Color> ArenaTextColors = Setting<std::vector<Color>>("arenaTextColors");
    float topheroPosY = TopHeroesBox->position.y;

    /// The full screen is open, so swaps wait for Confirm.
    bool isOn = false;
    /// The light cards show the arena deck.
    bool arenaDeck = false;
    bool animatingSwap = false;
    bool cardsMissing = false;
    bool buttonsState = false;
    bool _statsOn = true;
    TeamTotals shownTotals;
    SequenceHandle trayDisplay;
};
