#pragma once

#include "app/popups/PopupHelper.h"

/// The switches for sound, music and move hints, which the settings and the pause popup share. Each is a
/// Settings/OptionButton, named "SoundButton", "MusicButton" and, if there is one, "SuggestionButton".
class UI_SoundMusicButtons : public PopupHelper {
protected:
    void SetupSoundMusicButtons();

    /// Gives an option button its icon, its caption and the look of that state.
    static void ShowOption(const Node& button, bool on, std::string icon, std::string caption);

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

    bool soundOn = true;
    bool musicOn = true;
    bool suggestionOn = true;
};
