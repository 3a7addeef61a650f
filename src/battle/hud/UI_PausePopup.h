#pragma once

#include "map/settings/UI_SoundMusicButtons.h"

/// Holds the battle, shows how the stars stand, and offers the way back to the lobby.
class UI_PausePopup : public UI_SoundMusicButtons {
public:
    static inline Ref<UI_PausePopup> Instance;
    /// The battle-wide pause flag: polling waits hold while it is set, timed ones still run.
    static inline bool IsOn = false;

    void ResumeGame();

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void OnDisable() override;

    void ShowStars();
    void AnimateEntrance();
    void QuitClicked();
    void CancelClicked();
    void ConfirmClicked();
    void LaunchQuitConfirmation(bool state);
    void QuitScene();

    Ref<Node> Background = Child("Background");
    Ref<Node> Fader = Child("Fader");
    Ref<Node> ConfirmationFader = Child("ConfirmationFader");
    Ref<Node> TopAnchor = Child("TopAnchor");
    Ref<Node> ResumeButton = Child("ResumeButton");
    Ref<Node> QuitButton = Child("QuitButton");
    Ref<Node> CancelButton = Child("CancelButton");
    Ref<Node> ConfirmButton = Child("ConfirmButton");
    Ref<Label> CurrentTurnLabel = Child<Label>("CurrentTurnLabel");
    Ref<Label> TwoStarLabel = Child<Label>("TwoStarLabel");
    Ref<Label> ThreeStarLabel = Child<Label>("ThreeStarLabel");
    Ref<Node> TwoStarNope = Child("TwoStarNope");
    Ref<Node> ThreeStarNope = Child("ThreeStarNope");

    /// Resume or quit has been chosen.
    bool clicked = false;
    /// The confirmation is hidden, or has been answered.
    bool confirmClicked = true;
};
