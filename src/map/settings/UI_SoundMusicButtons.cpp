/*
 * Runs the sound, music and move hint switches for the popups that derive from it. Setup reads the
 * stored states, learns the on and off looks from the layout and draws each switch; a tap then
 * flips the state, redraws through ShowOption and passes the result on. Sound and music go to
 * SoundManager, while the hint option is written to the preferences here.
 */
#include "map/settings/UI_SoundMusicButtons.h"

#include "battle/board/GameManager.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "profile/BoolPrefs.h"

namespace {

/// A setting and its state are one text of each language, which makes the state agree with the setting's word where
/// the language asks that ("Som ligado", "Música ligada").
std::string StateCaption(std::string_view key, bool on) {
    // For "options_music" and false this looks up "options_music_off".
    return LanguageManager::Get(fmt::format("{}_{}", key, on ? "on" : "off"));
}

void FlashIcon(const Node& button) {
    const Ref<Node> icon = button.Child("icon");
    Tweens::Complete(icon);
    PunchScale(icon, 0.5f, 0.2f);
    Flash(icon, 3, 0.2f);
}

} // namespace

void UI_SoundMusicButtons::SetupSoundMusicButtons() {
    RegisterButton(SoundButton, &UI_SoundMusicButtons::ToggleSoundButtonClicked);
    RegisterButton(MusicButton, &UI_SoundMusicButtons::ToggleMusicButtonClicked);
    // A player who has never touched a switch has no stored value, and counts as having it on.
    soundOn = BoolPrefs::GetBool("sfx", true);
    musicOn = BoolPrefs::GetBool("music", true);
    // The layout draws the sound switch on and the music switch off.
    onLook = LookOf(*SoundButton);
    // Both looks must be read before the first draw below. With music on, that draw gives the
    // music button the on look, and the off look could no longer be learned from it.
    offLook = LookOf(*MusicButton);
    ToggleMusicButton(true);
    ToggleSoundButton(true);
    if (!SuggestionButton) return;

    RegisterButton(SuggestionButton, &UI_SoundMusicButtons::SuggestionButtonClicked);
    suggestionOn = BoolPrefs::GetBool("suggestion_option", true);
    ToggleSuggestionButton(true);
}

UI_SoundMusicButtons::Look UI_SoundMusicButtons::LookOf(const Node& button) {
    const Ref<Sprite> face = button.Child<Sprite>("face");
    const Ref<Label> label = button.Child<Label>("caption");
    return {face->SpriteName(), face->color, label->color, label->outlineColor};
}

void UI_SoundMusicButtons::ShowOption(const Node& button, const Look& look, std::string icon, std::string caption) {
    const Ref<Sprite> face = button.Child<Sprite>("face");
    // Finishes a running flash first, so that it cannot write over the colour set below.
    Tweens::Complete(face);
    face->SetSprite(look.face);
    face->color = look.faceColor;
    // The shadow is found by name, so every face sprite used in a look needs a partner ending in
    // "_shadow".
    button.Child<Sprite>("shadow")->SetSprite(look.face + "_shadow");
    button.Child<Sprite>("icon")->SetSprite(std::move(icon));
    const Ref<Label> label = button.Child<Label>("caption");
    label->SetText(std::move(caption));
    label->color = look.label;
    label->outlineColor = look.labelSec;
}

void UI_SoundMusicButtons::ToggleMusicButton(bool firstsy) {
    if (!firstsy) musicOn = !musicOn;
    ShowOption(*MusicButton, musicOn, musicOn ? "music_icon" : "music_icon_off",
               StateCaption("options_music", musicOn));
    if (firstsy) return;
    FlashIcon(*MusicButton);
    Flash(MusicButton->Child("face"), 2, 0.3f);
}

void UI_SoundMusicButtons::ToggleSoundButton(bool firstsy) {
    if (!firstsy) soundOn = !soundOn;
    ShowOption(*SoundButton, soundOn, soundOn ? "sfx_icon" : "sfx_icon_off", StateCaption("options_sound", soundOn));
    if (!firstsy) FlashIcon(*SoundButton);
}

void UI_SoundMusicButtons::ToggleSuggestionButton(bool firstsy) {
    if (!firstsy) {
        suggestionOn = !suggestionOn;
        BoolPrefs::SetBool("suggestion_option", suggestionOn);
        FlashIcon(*SuggestionButton);
    }
    ShowOption(*SuggestionButton, suggestionOn, suggestionOn ? "suggestion_on" : "suggestion_off",
               LanguageManager::Get(suggestionOn ? "pause_pop_suggestion" : "pause_pop_suggestionoff"));
    // This also runs on the first draw, so a hint is cancelled when the option was stored as off.
    // Without a GameManager there is nothing to cancel.
    if (!suggestionOn && GameManager::Instance) GameManager::Instance->CancelSuggestion();
}

void UI_SoundMusicButtons::ToggleMusicButtonClicked() {
    ToggleMusicButton(false);
    SoundManager::Instance->SetMusicAvailability(musicOn);
    PlaySfx(Enums::SoundClips::Click);
}

void UI_SoundMusicButtons::ToggleSoundButtonClicked() {
    ToggleSoundButton(false);
    // Has to follow the flip, as it hands over the new state, and it comes before the click sound
    // is requested.
    SoundManager::Instance->SetSfxAvailability(soundOn);
    PlaySfx(Enums::SoundClips::Click);
}

void UI_SoundMusicButtons::SuggestionButtonClicked() {
    ToggleSuggestionButton(false);
    PlaySfx(Enums::SoundClips::Click);
}
