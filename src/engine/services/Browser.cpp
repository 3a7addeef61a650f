/*
 * Checks an address, passes it to a replaceable launcher, by default SDL's, and logs the outcome.
 */
#include "engine/services/Browser.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <SDL_misc.h>
#include <algorithm>

namespace engine {
namespace {

Browser::Launcher launch = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };

bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

} // namespace

bool Browser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"" + url + "\": it is not a web address");
        return false;
    }
    const bool opened = launch(url);
    if (opened)
        Log::Info("Opened " + url);
    else
        Log::Error("No browser could open " + url);
    return opened;
}

void Browser::SetLauncher(Launcher launcher) {
    launch = std::move(launcher);
}

} // namespace engine
