#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace engine {

/// Reveals its label's text letter by letter. The lines are broken for the whole text, so no word jumps as it grows.
class Typewriter : public Component {
public:
    float lettersPerSecond = Setting("lettersPerSecond", 40.0f);
    /// The last letter has appeared.
    Signal<> finished;

    /// Hides the text and types it from its first letter.
    void Restart();
    /// Shows the rest at once.
    void Finish();
    bool IsTyping() const { return label->shownLetters.has_value(); }

private:
    void CopySettings(const Component& original) override { Keep(original, &Typewriter::lettersPerSecond); }
    void Update() override;
    void OnDisable() override { label->shownLetters.reset(); }

    Ref<Label> label = Own<Label>();
    float typed = 0;
};

} // namespace engine
