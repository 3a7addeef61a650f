#pragma once

namespace engine {

class DrawList;

/// One run of the game, frame by frame. Whoever hosts it (the window, a script, a test) opens the services first and
/// then calls `Step` sixty times for each second of play.
class Application {
public:
    static void Step();
    /// Adds everything that shows to the list.
    static void Draw(DrawList& list);

    /// The window was minimised or restored. Tells the components, and commits what they store.
    static void SetPaused(bool paused);
    /// Asks the host to close the game after this frame. When what it stores cannot be written, the player is told
    /// and the game plays on for `kUnsavedQuitSeconds`, trying again, before it closes; a second call closes it at
    /// once. A baked file found damaged in play (`BakeDamage`) asks for it at the end of the frame.
    static void Quit();
    static bool QuitRequested() { return quitRequested; }
    static constexpr float kUnsavedQuitSeconds = 3.5f;
    /// Runs every last callback, removes all nodes and commits.
    static void Shutdown();

    /// The game was started with --editor.
    static inline bool IsEditor = false;

private:
    static inline bool quitRequested = false;
    /// Frames left before a quit that waits for the save.
    static inline int quitDelay = 0;
};

} // namespace engine
