#pragma once

#include "engine/Engine.h"

/// A chapter's bar of stars, and the gems that a full one pays once in each campaign.
class UI_ChapterProgress : public Component {
public:
    /// `chapterIndex` counts across all stages. Either way it stays unseen until `ToggleVisibility`.
    void SetupUnlocked(int starCount, int starGoal, int chapterIndex);
    void SetupLocked();
    void ToggleVisibility(bool state);

private:
    void OnClick() override;
    void GiveGemReward();
    void ShowReward(bool full);

    Ref<Node> fader = Own<Node>();
    Ref<Sprite> progressBar = Child<Sprite>("progressBar");
    Ref<Node> gemIcon = Child("gemIcon");
    Ref<Node> checkmark = Child("checkmark");
    Ref<Label> progressCounterLabels = Child<Label>("progressCounterLabels");
    Ref<Node> collectNode = Child("collectNode");

    const float fullbar = progressBar->Width();
    int _chapterIndex = 0;
    bool readyToCollect = false;
    bool show = false;
};
