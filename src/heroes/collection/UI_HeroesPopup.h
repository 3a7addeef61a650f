#pragma once

#include "app/popups/PopupHelper.h"
#include "heroes/collection/UI_HeroCard.h"

class UI_Amulet;

/// The collection: a card for every hero of the present mode, locked or not, over the row of amulets. It waits,
/// faded out, under the screens that it leads to.
class UI_HeroesPopup : public PopupHelper {
public:
    static inline Ref<UI_HeroesPopup> Instance;
    /// The cards of both grids, by hero index.
    static inline OrderedMap<int, Ref<UI_HeroCard>> AllHeroesCards;

    void ReturnToScreen();
    void ShowHeroInfoTransition();
    void BackClicked();
    void CallItQuits(bool on);

    /// Redraws every card, or only that of the hero last seen in the details.
    void UpdateNotifications(bool updateAll);
    void UpdateStatsPerClass(Enums::HeroClass heroClass);
    void UpdateAmulets();

    // The tutorial's hand on the first and on the fourth hero.
    void ShowTutorial_05_ClickHeros(bool value);
    void ShowTutorial_07_ClickHeros(bool value);

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void OnDisable() override;

    void CreateHeroGrid(const HeroList& heroes, const Ref<Node>& grid);
    void SetupAmulets();
    void UpdateGrids(bool isDark);
    void OnDarkMode(bool on);
    void On_Amulets(bool on, Enums::HeroClass);
    void PlayIntro(float delay, float intensity);
    Sequence AnimateIntro(float delay, float intensity);

    Ref<Node> fader = Child("fader");
    Ref<Node> border = Child("border");
    Ref<Node> innerBg = Child("innerBg");
    Ref<Node> bgFader = Child("bgFader");
    Ref<Node> BG = Child("BG");
    Ref<Node> BG_Dark = Child("BG_Dark");
    Ref<Node> HeroesNode = Child("HeroesNode");
    Ref<Node> HeroesNodeDark = Child("HeroesNodeDark");
    Ref<Node> Grid = HeroesNode->Child("grid");
    Ref<Node> darkGrid = HeroesNodeDark->Child("grid");
    std::vector<Ref<Node>> heroesLabels = Children("title");
    Ref<Node> backButton = Child("backButton");
    Ref<Node> buttonAnchor = Child("buttonAnchor");
    Ref<Node> amuletsAnchor = Child("amuletsAnchor");
    Ref<Node> amuletWidget = Child("amuletWidget");

    Vec2 itemGap = Setting("itemGap", Vec2(252, 258));
    Color innerBgColorLight = Setting<Color>("innerBgColorLight");
    Color innerBgColorDark = Setting<Color>("innerBgColorDark");
    Color borderColorLight = Setting<Color>("borderColorLight");
    Color borderColorDark = Setting<Color>("borderColorDark");

    /// Empty until dark mode is unlocked.
    std::vector<Ref<UI_Amulet>> amulets;
    bool isShowTutorialHand = false;
    SequenceHandle intro;
};
