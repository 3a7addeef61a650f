/*
 * Decides from the screen state, the prompt, the tutorial, the logo and the open popups whether
 * the lobby is free.
 */
#include "app/lobby/IdleLobby.h"

#include "app/StateManager.h"
#include "app/splash/GorvenneIntro.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "tutorial/Tutorial.h"

namespace {

bool IsShownPopup(const std::unique_ptr<Node>& node) {
    // Nodes in the nest whose names are no Enums::Popups value do not count.
    return node->IsActive() && ParseEnum<Enums::Popups>(node->name);
}

} // namespace

bool IsLobbyIdle() {
    // The prompt's instance is tested first because IsPlayerOccupied dereferences it.
    if (StateManager::ScreenState != Enums::ScreenState::MainLobby || !UI_ConfirmationPopup::Instance) return false;
    if (IsPlayerOccupied() || GorvenneIntro::AnimatingLogo) return false;
    const auto& popups = PopupHelper::PopupNest->OwnedChildren();
    return std::none_of(popups.begin(), popups.end(), IsShownPopup);
}

bool IsPlayerOccupied() {
    return UI_ConfirmationPopup::Instance->IsOn() || Tutorial::Instance;
}
