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
    /// Tells the components that the game ends, and asks the host to close it after this frame. When what is stored
    /// cannot be written, the player is told and the game plays on for `kUnsavedQuitSeconds`, trying again, before it
    /// closes; a second call closes it at once. Every way the game is ended comes here: the window's close button, the
    /// quit prompt, and an interrupt, a termination or a hang-up.
    static void Quit();
    static bool QuitRequested() { return quitRequested; }
    /// A quit waits for room to store what was played; the host must go on stepping, even while minimised.
    static bool Quitting() { return quitDelay > 0; }
    static constexpr float kUnsavedQuitSeconds = 3.5f;
    /// From now on an interrupt, a termination or a hang-up asks the game to quit, as the window's close button does,
    /// in the next step; a second one while the quit waits closes it at once.
    static void CatchQuitSignals();
    /// Quits if such a signal came; `Step` does this first. For a host that does not step, as a minimised window.
    static void AnswerSignals();
    /// Runs every last callback, removes all nodes and commits.
    static void Shutdown();

    /// The game was started with --editor.
    static inline bool IsEditor = false;

private:
    static inline bool quitRequested = false;
    /// The components have been told that the game ends.
    static inline bool quitNotified = false;
    /// Frames left before a quit that waits for the save.
    static inline int quitDelay = 0;
};

} // namespace engine
