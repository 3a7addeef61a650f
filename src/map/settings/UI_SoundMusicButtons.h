#pragma once

#include "app/popups/PopupHelper.h"

/// The switches for sound, music and move hints, which the settings and the pause popup share. Each is a
/// Settings/OptionButton, named "SoundButton", "MusicButton" and, if there is one, "SuggestionButton".
class UI_SoundMusicButtons : public PopupHelper {
protected:
    /// How a switch looks in one of its states: the face and the caption's face and outline.
    struct Look {
        std::string face;
        Color faceColor;
        Color label;
        Color labelSec;
    };

    void SetupSoundMusicButtons();
    /// As the layout draws that switch.
    static Look LookOf(const Node& button);
    /// Gives a switch its icon, its caption and a look.
    static void ShowOption(const Node& button, const Look& look, std::string icon, std::string caption);
    void ShowOption(const Node& button, bool on, std::string icon, std::string caption) const {
        ShowOption(button, on ? onLook : offLook, std::move(icon), std::move(caption));
    }

private:
    // With `firstsy` these only draw the state; otherwise they flip it first.
    void ToggleMusicButton(bool firstsy);
    void ToggleSoundButton(bool firstsy);
    void ToggleSuggestionButton(bool firstsy);

    void ToggleMusicButtonClicked();
    void ToggleSoundButtonClicked();
    void SuggestionButtonClicked();

    Ref<Node> MusicButton = Child("MusicButton");
    Ref<Node> SoundButton = Child("SoundButton");
    Ref<Node> SuggestionButton = OptionalChild("SuggestionButton");

    Look onLook;
    Look offLook;
    bool soundOn = true;
    bool musicOn = true;
    bool suggestionOn = true;
};
