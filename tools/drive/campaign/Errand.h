#pragma once

#include <functional>
#include <string>

namespace drive {

/// Something that the player wants, and how it gets nearer to it from whatever screen shows. The player glances at the
/// screen five times a second, and first sees to all that the game puts before it: a lesson, a gift, a level-up, a
/// prompt, a battle.
struct Errand {
    /// Completes "The player could not ...".
    std::string what;
    std::function<bool()> isDone;
    /// Makes at most one touch.
    std::function<void()> step;
    /// The button that accepts the prompt which the errand brings up. Every other prompt is declined.
    std::string accept;

    /// Called at each glance of any errand.
    static inline std::function<void()> onGlance;

    /// Fails, and leaves a picture, if two minutes of the game's time get the player nowhere.
    void Run() const;
};

/// One step towards the lobby of that campaign. True once the player is there.
bool HeadForLobby(bool dark);
/// The same, and then a tap on that button of the bottom bar.
void HeadThroughLobby(bool dark, const std::string& button);
void GoToLobby(bool dark);

} // namespace drive
