#pragma once

#include "app/popups/PopupHelper.h"

/// What the lobby's level-up popup and the one inside the results have in common: the new level and its rewards,
/// revealed one by one, and a button to collect them. However many levels are due, one showing takes them all: the
/// level reached, and each reward marked with how many times it comes.
class LevelUpCelebration : public PopupHelper {
public:
    /// Shows the levels that are due, from the start.
    void Setup();
    /// The collect button. It counts once for each showing.
    void CallItQuits();

protected:
    /// Performs the level-ups shown and leaves, or goes on to those that fell due since.
    virtual void Collect() = 0;
    /// How many levels the showing takes.
    int Levels() const { return levels; }

    Ref<Node> bar = Child("bar");
    Ref<Node> energyReward = Child("energyReward");
    Ref<Node> gemReward = Child("gemReward");

private:
    void FillLabels();
    void HideEverything();
    Sequence Intro();
    Sequence RevealHeadline();
    Sequence RevealRewards();

    Ref<Node> fader = Child("fader");
    Ref<Node> background = Child("background");
    Ref<Node> top = Child("top");
    Ref<Node> levelUpText = Child("levelUpText");
    Ref<Node> buttonAnchor = Child("buttonAnchor");
    Ref<Node> collectButton = Child("collectButton");
    std::array<Ref<Node>, 3> rewardWidgets{Child("attackReward"), energyReward, gemReward};
    Ref<Label> levelLabels = Child<Label>("levelLabels");
    Ref<Label> xpCountLabels = Child<Label>("xpCountLabels");
    Ref<Label> bonusLabels = Child<Label>("attackReward/title");
    Ref<Label> attackSubLabel = Child<Label>("attackReward/detail");
    Ref<Label> energyTitleLabels = Child<Label>("energyReward/title");
    Ref<Label> lootSubLabel = Child<Label>("gemReward/detail");
    std::array<Ref<Label>, 3> timesLabels{Child<Label>("attackReward/times/count"),
                                          Child<Label>("energyReward/times/count"),
                                          Child<Label>("gemReward/times/count")};

    float barWidth = bar->Width();
    SequenceHandle intro;
    bool clicked = false;
    int levels = 1;
};
