/*
 * Shows an amount among the results and flashes it when a reward arrives.
 */
#include "fx/results/ResultsCounter.h"

#include "app/StateManager.h"
#include "data/ColorList.h"

void PulseCounter(NodeArg icon, NodeArg label, NodeArg background) {
    // Finishes a running punch first, so that a quick second hit does not start from a swollen
    // scale.
    Tweens::Complete(icon);
    PunchScale(icon, 0.6f, 0.15f, 2, 0.2f);
    Flash(icon, ColorList::Bleach, 0.05f);
    Tweens::Complete(label);
    PunchScale(label, 0.1f, 0.25f, 2, 0.2f);
    Flash(label, ColorList::Bleach, 0.1f);
    Flash(background, 2, 0.35f);
}

void ResultsCounter::OnEnable() {
    UpdateBackground();
    ChangeValue();
}

void ResultsCounter::ChangeValue() {
    labels->SetText(Caption(false));
    // The width can be measured only once the full text is set.
    if (room > 0 && labels->Width() > static_cast<float>(room)) labels->SetText(Caption(true));
}

void ResultsCounter::UpdateBackground() {
    bg->SetSprite(StateManager::IsDarkBattle() ? "HeroBoxSquareDark" : "HeroBoxSquare");
}

void ResultsCounter::Highlight() {
    PulseCounter(icon, labels, bg);
}
