/*
 * Checks the page's position on every second LateUpdate and switches its alpha accordingly.
 */
#include "app/widgets/UI_ScrollOptimizer.h"

#include "app/StateManager.h"

REGISTER_COMPONENT(UI_ScrollOptimizer);

void UI_ScrollOptimizer::Start() {
    GetNode().SetWidth(static_cast<float>(Screen::Width()));
}

void UI_ScrollOptimizer::LateUpdate() {
    // Scenery may hang this far over a page's edge.
    constexpr float kOverhang = 54;
    tick = !tick;
    if (!tick || StateManager::ScreenState != myScreen) return;
    // With a screen 1000 wide, the page vanishes from 1053.5 to either side.
    GetNode().SetAlpha(std::abs(GetNode().ScreenPosition().x) - kOverhang >= 0.9995f * Screen::Width() ? 0 : 1);
}
