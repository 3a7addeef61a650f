#pragma once

#include <functional>
#include <string>

namespace engine {

/// Shows web pages in the player's browser.
class Browser {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    /// Opens http and https addresses only, and never through a shell. False, with the reason logged, for any other.
    static bool Open(const std::string& url);
    /// Takes the place of the system's browser, for runs that have no desktop.
    static void SetLauncher(Launcher launcher);
};

} // namespace engine
