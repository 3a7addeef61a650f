#pragma once

// What commands that run in the game's process are made of. Whatever cannot be done throws a `Failure`.

#include "engine/Engine.h"

namespace drive {

/// What the game has logged since the driver last heard from it.
struct Journal {
    static inline std::vector<std::string> lines;
    static inline std::vector<std::string> faults;
    /// A fault that holds one of these is only logged: a case has made it on purpose.
    static inline std::vector<std::string> expected;

    static void Listen();
};

/// Runs until a lobby or a battle is on screen; or, given a layout file, shows just that.
void StartGame(const std::filesystem::path& layout);
/// Closes the game at once.
void QuitGame();
/// As closing the window does: the game may first play on while it tells the player that it cannot save.
void AskToQuit();
bool GameIsRunning();

/// Stops the command at a fault in the game. Once the game has quit by itself, no more frames run.
void RunFrames(std::int64_t count);
void RunSeconds(float seconds);
/// Fails after two minutes of game time; `situation` then says how things stand.
void RunUntil(const std::function<bool()>& done, const std::function<std::string()>& situation);

// Through the real pointer and hit-test, in interface units.
void Tap(Vec2 point);
void Drag(Vec2 from, Vec2 to);
void PressKey(Input::Key key);

void SaveShot(const std::filesystem::path& file);

} // namespace drive
