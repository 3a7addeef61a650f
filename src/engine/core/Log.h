#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The game's log. Errors are things that the code foresaw and dealt with; a *fault* is a defect of the game (an
/// exception that reached the engine, content that is missing). Play goes on after one, but it fails any test.
class Log {
public:
    enum class Level { Info, Warning, Error, Fault };
    using Listener = std::function<void(Level, std::string_view)>;

    /// Writes to a size-bounded file from here on, beginning with the first lines that came before it.
    static void OpenFile(const std::filesystem::path& file);
    /// Closes the file and forgets what was kept for it: the lines that follow wait for the next file.
    static void CloseFile();
    /// Hears every line. There is one listener at a time; without one, faults also go to the standard error stream.
    static void SetListener(Listener listener);

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Fault(std::string_view message) { Write(Level::Fault, message); }
    /// A fault for a sprite, sound, template or text key that was asked for: Missing("sprite", name).
    static void Missing(std::string_view kind, std::string_view name);

private:
    static void Write(Level level, std::string_view message);
};

/// Runs game code at the engine's edge: an exception ends only that call, and is logged as a fault.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Fault(std::string(where) + ": " + error.what());
    }
}

} // namespace engine
