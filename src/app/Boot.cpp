/*
 * Detects the notch, lowers the resolution of tall phone screens and starts the SDK before going
 * on to the splash. A changed resolution loads the scene again instead, and the new instance then
 * moves on.
 */
#include "app/Boot.h"

#include "app/SceneIndex.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "sdk/core/OsvarinSDK_CommonInit.h"

REGISTER_COMPONENT(Boot);

namespace {

/// The SDK loads these by name from the game's folder, which `Start` gives it; so the start checks that they are there.
[[maybe_unused]] constexpr std::string_view kLayoutsForTheSdk[] = {Layout::Named<"Gorvenne/prefab/other/gold">,
                                                                   Layout::Named<"Gorvenne/prefab/other/toastNode">};

} // namespace

void Boot::DetectNotch() {
    if (Application::IsEditor && Screen::Width() == 640 && Screen::Height() == 1386) IsiPhoneX = true;
}

// Caps the height and scales the width, rounded and then cut to an even number: 1080 x 1920 gives
// 638 x 1136. If that leaves too few columns, the width is fixed instead: 1080 x 2400 would give
// 510, so it becomes 640 x 1422.
std::optional<Vec2> Boot::CappedResolution(Vec2 display) {
    constexpr float kMostLines = 1136;
    constexpr int kFewestColumns = 630;
    if (display.y <= kMostLines) return std::nullopt;

    const auto even = [](float size) { return RoundToInt(size) / 2 * 2; };
    const int width = even(kMostLines / display.y * display.x);
    return width < kFewestColumns ? Vec2(640, even(640 / (display.x / display.y))) : Vec2(width, kMostLines);
}

void Boot::Wake() {
    Preferences::SetString("Language", "ChineseSimplified");
    Log::Info("当前语言：" + Preferences::GetString("Language"));
    DetectNotch();
    if (Device::IsPhone) CheckForResolutions();
}

void Boot::Start() {
    OsvarinSDK_CommonInit::Init("Gorvenne", {}, true);
    if (!ChangeResolution && Scenes::CurrentIndex() == SceneIndex::kBoot) Scenes::Load(SceneIndex::kSplash);
}

void Boot::CheckForResolutions() {
    const std::optional<Vec2> capped = CappedResolution(Device::Resolution);
    if (!capped || IsiPhoneX || AlreadyChecked) return;
    ChangeResolution = true;
    Device::Resolution = *capped;
    Run(ResetResolution());
}

Sequence Boot::ResetResolution() {
    co_await NextFrame();
    co_await NextFrame();
    // Static and set before the load, so the next instance does not cap again: 640 x 1422 is still
    // taller than 1136.
    AlreadyChecked = true;
    Scenes::Load(Scenes::CurrentIndex());
}
