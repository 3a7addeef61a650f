#pragma once

#include "engine/Engine.h"

/// Marks a sprite whose picture has a twin for the dark campaign, named the same with a suffix.
class DarkTwin : public Component {
public:
    DarkTwin();

    /// Dresses a subtree for a mode: its twins, and which of its "lightOnly" and "darkOnly" nodes are seen.
    static void ShowMode(const Node& root, bool isDark);

private:
    /// The light picture's name, whichever of the two the sprite shows.
    std::string LightName() const;

    Ref<Sprite> sprite = Own<Sprite>();
    std::string suffix = Setting<std::string>("suffix", "_dark");
};
