#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The desktop window: it feeds the application its input, steps it sixty times a second, and shows its frames.
class Window {
public:
    /// Throws, with a sentence for the player, if there is no display.
    static void RequireDisplay();
    /// Tells the player, in a box of its own, why the game cannot start, and returns when they close it. An interrupt
    /// or a termination meanwhile ends the process. Does nothing where there is no display to show it on.
    static void ShowRefusal(const std::string& title, const std::string& sentence);
    /// The sentence as the refusal's box shows it, which breaks no line of its own: broken where its language allows,
    /// as a path is after a slash, into lines of at most 64 columns (a letter of Chinese, Japanese or Korean takes
    /// two), and between letters where a word is longer than that.
    static std::string RefusalLines(std::string_view sentence);

    /// The size a window opens at on a display whose usable area is `usable`: the asked size if it fits, and otherwise
    /// the largest of its shape (or of the screen's, if none was asked) that does, with room for the title bar. It is
    /// never below the smallest size, to which a small one grows in its shape.
    static Vec2 SizeOnDisplay(std::optional<Vec2> asked, Vec2 screen, Vec2 usable);
    /// The smallest window the game can be played in: a quarter of the screen each way.
    static Vec2 SmallestSize(Vec2 screen);

    /// `size` is by default that of the logical screen, scaled to fit the display.
    Window(const std::string& title, std::optional<Vec2> size);
    ~Window();

    void SetIcon(std::string_view sprite);

    /// Plays until the application quits, by the window's close button or any other way, and then runs `close`. Where
    /// the window or its display is lost, the game quits in the same way without being seen, and the process ends with
    /// status 0 once `close` has run.
    void Run(const std::function<void()>& close);

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

} // namespace engine
