/*
 * Raises the label's `shownLetters` as time passes; while that has a value, typing is under way.
 */
#include "engine/ui/Typewriter.h"

#include "engine/core/Clock.h"
#include "engine/scene/Layout.h"

namespace engine {

REGISTER_COMPONENT(Typewriter);

void Typewriter::Restart() {
    typed = 0;
    label->shownLetters = 0;
}

void Typewriter::Finish() {
    if (!IsTyping()) return;
    // Reset before the signal, so that a listener can call `Restart` without being undone.
    label->shownLetters.reset();
    finished.Raise();
}

void Typewriter::Update() {
    if (!IsTyping()) return;
    typed += lettersPerSecond * Time::Delta;
    label->shownLetters = static_cast<int>(typed);
    if (label->shownLetters >= std::ssize(label->Printed().letters)) Finish();
}

} // namespace engine
