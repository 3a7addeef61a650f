#pragma once

#include "app/popups/PopupHelper.h"

namespace engine {
class ScrollView;
}

/// Settles an arena run in the lobby: pays coins by the floor reached, at once, and then shows that floor on the ladder
/// of prizes.
class UI_ArenaFinalePopup : public Component {
public:
    static inline Ref<UI_ArenaFinalePopup> Instance;

    /// A flying coin has reached the counter.
    void HighlightCollection();

private:
    static constexpr int gapY = 40;
    static constexpr std::string_view stageDarkColor = "[8E90BAFF]";

    void Wake() override { Instance = this; }
    void Start() override;
    void Setup();
    void CreatePrizes();
    void BuildLadder(int floors, int reached, int arena);
    Sequence StartArenaClock();
    Sequence AnimateEntrance();
    void RaiseScenery();

    bool TakeClick() { return !std::exchange(clicked, true); }
    void CollectClicked();
    void ShopClicked();
    void DoneClicked();
    Sequence AnimateCollection();
    Sequence QuitScreen(bool gotoShop);

    Ref<Node> blackout = Child("blackout");
    Ref<Node> initialGlow = Child("initialGlow");
    Ref<Node> fader = Child("fader");
    Ref<Node> ribbon = Child("ribbon");
    Ref<Node> marketBackground = Child("marketBackground");
    Ref<Node> worker = Child("worker");
    Ref<Node> arenaTextGlow = Child("arenaTextGlow");
    Ref<Label> StageLabels = Child<Label>("StageLabels");
    Ref<ScrollView> scrollView = Child<ScrollView>("ladder");
    Ref<Node> PrizesNode = Child("PrizesNode");
    Ref<Node> prizeRow = Child("prizeRow");
    Ref<Node> prizeGlow = Child("prizeGlow");
    Ref<Label> ArenaTimerLabel = Child<Label>("ArenaTimerLabel");
    Ref<Node> timer = Child("timer");
    Ref<Node> collectButton = Child("collectButton");
    Ref<Label> MainButtonLabels = Child<Label>("collectButton/caption");
    Ref<Node> shopButton = Child("arenaShopButton");
    Ref<Node> doneButton = Child("doneButton");
    Ref<Node> TopAnchor = Child("TopAnchor");
    Ref<Node> CoinIcon = Child("TopAnchor/icon");
    Ref<Node> CoinBg = Child("TopAnchor/bg");
    Ref<Label> ArenaCoinsLabels = Child<Label>("TopAnchor/amount");
    float topPos = TopAnchor->position.y;

    int prizeAmount = 0;
    /// How far the ladder scrolls to get from the first floor to the one reached.
    int ladderClimb = 0;
    /// Locks the buttons.
    bool clicked = true;
    bool collected = false;
    /// The prize could not be added, and waits with the run.
    bool owed = false;
};
