/*
 * Plays the fairy's scene from start to end in one sequence: she rises, speaks twice, strikes,
 * speaks once more, and waits for the stall before she fades and the popup destroys itself. The
 * static flag Animating passes control to the stall and back.
 */
#include "town/UI_StallUnlockPopup.h"

#include "app/darkmode/UI_DarkModeButton.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_StallUnlockPopup);

namespace {

constexpr int kLettersPerFrame = 2;

void ShowModeButton(bool on) {
    if (UserProfile::IsDarkModeUnlocked() && UI_DarkModeButton::Instance)
        UI_DarkModeButton::Instance->ShowStoreButton(on, 0);
}

} // namespace

void UI_StallUnlockPopup::Wake() {
    // Set before the sequence starts, so that the stall finds the flag raised from the first
    // moment.
    Animating = Showing = true;
    Run(AnimateIntro());
}

Sequence UI_StallUnlockPopup::AnimateIntro() {
    fairyMover->position.y = -460;
    co_await NextFrame();
    MoveY(fairyMover, 0, 2.7f).Ease(Ease::InOutQuart);
    // Shorter than the rise of 2.7 seconds, so she begins to talk while still moving.
    co_await Seconds(1.5f);
    ShowModeButton(false);

    co_await Say("stall_unlock1");
    co_await Say("stall_unlock2");
    co_await Strike();
    co_await Say("stall_unlock3");
    // Strike has cleared the flag, so this holds until the stall raises it again.
    co_await Until([] { return Animating; });

    FadeTo(fairyAnimation, 0, 0.5f);
    ScaleTo(fairyAnimation, 0, 0.5f).Ease(Ease::InBack);
    co_await Seconds(0.5f);
    Showing = false;
    ShowModeButton(true);
    Destroy();
}

/// Types the line out, and holds it until the player presses.
Sequence UI_StallUnlockPopup::Say(std::string key) {
    fairyLabel->SetText(LanguageManager::Get(key));
    fairyLabel->shownLetters = 0;
    ScaleTo(speechBubble, 1, 0.5f).Ease(Ease::OutQuart);
    SoundManager::Instance->PlayPitchedSfx(Enums::SoundClips::FairyTalk, Random::Range(0.9f, 1.1f), false, 0.1f);
    co_await Seconds(0.6f);

    // One press ends both the typing and the hold. Without one the letter count simply runs on
    // past the end of the line. A press still held after the 0.6 seconds ends the line at once.
    while (!Input::IsHeld()) {
        *fairyLabel->shownLetters += kLettersPerFrame;
        co_await NextFrame();
    }
    fairyLabel->shownLetters.reset();
    ScaleTo(speechBubble, 0, 0.1f).Ease(Ease::InQuint);
    co_await Seconds(0.2f);
}

Sequence UI_StallUnlockPopup::Strike() {
    co_await Seconds(0.3f);
    fairyAnimation->Restart("Fairy_attack_", 12, false);
    co_await Seconds(0.5f);
    fairyAnimation->Restart("Fairy_idle_", 6, true);
    // Cleared only after the attack has played, together with the flash, so the stall moves on at
    // the moment of the blow.
    Animating = false;
    Fade(flash, 1, 0, 0.5f).Ease(Ease::InQuad);
}
