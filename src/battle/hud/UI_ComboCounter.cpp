/*
 * Shows a growing multiplier while a turn's groups are claimed, then pays the heroes one bonus per
 * step shown. ShowCombo raises the count and starts a single PlayBadge sequence, which catches up
 * with the count until Ready is set from outside. Animating stays true until the bonuses are paid,
 * so whoever waits on it sees them complete.
 */
#include "battle/hud/UI_ComboCounter.h"

#include "battle/fight/LevelManager.h"
#include "data/LanguageManager.h"
#include "data/SoundManager.h"

REGISTER_COMPONENT(UI_ComboCounter);

namespace {

constexpr float kFirstFontSize = 36;
constexpr float kFontSizeStep = 4;
constexpr float kLargestFontSize = 64;

} // namespace

void UI_ComboCounter::Start() {
    fader->SetAlpha(0);
    // These are statics and would otherwise carry over from a battle that ended in the middle of a
    // sequence.
    Animating = Ready = false;
}

void UI_ComboCounter::ShowCombo() {
    ++ComboCount;
    // A running sequence picks up the higher count by itself; a second one would fight over the
    // same label.
    if (combo.IsRunning()) return;
    Ready = false;
    combo = Run(PlayBadge());
}

Sequence UI_ComboCounter::PlayBadge() {
    Animating = true;
    Appear();
    co_await Seconds(0.2f);

    int steps = 0;
    while (!Ready) {
        if (steps < ComboCount) {
            UpdateCombo(steps++);
            co_await Seconds(0.15f);
        }
        co_await NextFrame();
    }

    Tweens::Complete(MultiplierLabels);
    Tweens::Complete(fader);
    // Bonuses are paid only for an attack; otherwise the badge just leaves, and the sequence ends
    // without waiting for it.
    if (LevelManager::IsAttacking())
        co_await GiveBonuses(steps);
    else
        Leave(-300, 0.4f);

    Animating = Ready = false;
    ComboCount = 0;
    // Undoes the tint of GiveBonuses, which ends at twice this colour.
    Background->color = bgColor;
}

void UI_ComboCounter::Appear() {
    Tweens::Complete(fader);
    // Finishes the last exit before the position is reset; the other way round, the badge would
    // land at the exit's end.
    Tweens::Complete(this);
    GetNode().position = {};
    Fade(fader, 0.1f, 1, 0.2f);
    SetFontSize(kFirstFontSize);
    MultiplierLabels->SetText(LanguageManager::Get("multiplier", {2}));
}

/// The shade and the outline are copies of the face, and grow with it.
void UI_ComboCounter::SetFontSize(float size) {
    MultiplierLabels->fontSize = size;
    MultiplierLabels->shadow = shade * (size / kFirstFontSize);
}

void UI_ComboCounter::UpdateCombo(int step) {
    MultiplierLabels->SetText(LanguageManager::Get("multiplier", {step + 2}));
    // Step 0 reads as 2 at size 36, step 3 as 5 at 48; from step 7 on the size stays at 64.
    SetFontSize(std::min(kFirstFontSize + kFontSizeStep * step, kLargestFontSize));
    Tweens::Complete(MultiplierLabels);
    PunchScale(MultiplierLabels, 0.1f, 0.3f, 1);
}

void UI_ComboCounter::Leave(float height, float seconds) {
    MoveY(this, height, seconds).Ease(Ease::InQuint);
    FadeTo(fader, 0, seconds).Ease(Ease::InQuint);
}

Sequence UI_ComboCounter::GiveBonuses(int steps) {
    Tint(Background, bgColor * 4, bgColor * 2, 0.65f);
    PunchScale(MultiplierLabels, 0.8f, 0.4f, 1);
    co_await Seconds(0.3f);
    Leave(Screen::Height() / 2, 0.8f);
    co_await Seconds(0.7f);

    float pitch = 1;
    // The ticks climb from 1 to 1.15 to 1.3; after three steps the closing tick plays at 1.45 +
    // 0.5 = 1.95.
    for (int step = 1; step <= steps; ++step, pitch += 0.15f) {
        LevelManager::GiveHeroesBonus(step);
        SoundManager::Instance->PlayPitchedSfx(Enums::SoundClips::TickHigh, pitch);
        co_await Seconds(0.35f);
    }
    SoundManager::Instance->PlayPitchedSfx(Enums::SoundClips::TickHigh, pitch + 0.5f);
}
