#pragma once

#include "engine/Engine.h"

struct LaunchOptions {
    /// Empty for a game that stores nothing.
    std::filesystem::path dataDir;
    /// Of the window or picture, in pixels. Its shape decides how tall the logical screen is.
    std::optional<Vec2> size;
    bool editor = false;
    bool sound = false;
    /// Empty for the content that the game was built with. Only drive sets it, to try the game on a damaged copy.
    std::filesystem::path contentDir;
    /// Empty for the art and sound baked by the build; drive sets it to try the game on a damaged copy.
    std::filesystem::path bakedDir;
};

/// Sets the engine up for this game, in the one way that the window, the tools and the tests share.
class Launch {
public:
    /// Opens the content and the services; no scene is loaded yet. Throws, with a sentence for the player, if it
    /// cannot.
    static void Open(const LaunchOptions& options);
    /// Runs the last callbacks, commits, and lets go of the data folder.
    static void Close();
    /// Play ended because a baked file was found damaged when it was read: the sentence for the log, which names the
    /// file and what is wrong with it.
    static std::optional<std::string> DamageFound();
    /// The same, as the player is told it, in the language that play was in: what to do, without the file.
    static std::optional<std::string> DamageTold();

    // Either takes effect at the end of the next frame.
    static void LoadFirstScene();
    /// Shows just one layout file, from anywhere, in place of the game.
    static void LoadLayoutFile(const std::filesystem::path& file);

    /// A lobby or a battle is on screen.
    static bool IsPlayable();

    /// The content that the game was built with.
    static std::filesystem::path ShippedContentDir();
    /// Its art and sound, as the build baked them.
    static std::filesystem::path BuiltBakeDir();
    /// The player's data folder, by the XDG convention.
    static std::filesystem::path DefaultDataDir();
};
