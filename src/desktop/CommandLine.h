/*
 * Binds the shared command-line options to a LaunchOptions, which must outlive the parsing because
 * the options write into it by reference.
 */
#pragma once

#include "desktop/Launch.h"

#include <CLI/CLI.hpp>

/// Adds the options that the game shares with the tools that run it.
inline void AddLaunchOptions(CLI::App& app, LaunchOptions& options, const std::string& defaultDataDir) {
    const auto readSize = [&options](const std::string& text) {
        constexpr int kLargest = 16384;
        const std::vector<std::string> sides = Split(text, 'x');
        const int width = ParseInt(sides.front()).value_or(0);
        const int height = ParseInt(sides.back()).value_or(0);
        // A side that is no number has become 0 and fails the lower bound. The count of sides is
        // tested too, because "640" alone would serve as both front and back and pass as 640 by
        // 640.
        if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLargest)
            throw CLI::ValidationError("--size", "takes a width and a height, such as 640x1136");
        options.size = Vec2(width, height);
    };
    app.add_option("--data-dir", options.dataDir,
                   "The folder of the save and the log (default: " + defaultDataDir + ")")
        ->type_name("DIR");
    app.add_option_function<std::string>("--size", readSize, "The size in pixels; a tall one makes the screen taller")
        ->type_name("WxH");
    app.add_flag("--editor", options.editor, "Turn on the developers' shortcuts");
}
