/*
 * Selects the dot's stall in the lobby; a dot whose index is still negative does nothing.
 */
#include "town/UI_TrayDot.h"

#include "app/StateManager.h"
#include "data/Sounds.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"

REGISTER_COMPONENT(UI_TrayDot);

void UI_TrayDot::AttemptScroll() const {
    if (index < 0 || StateManager::ScreenState != Enums::ScreenState::MainLobby) return;
    PlaySfx(Enums::SoundClips::TickHigh, true);
    // A stall already selected is not selected again.
    if (!StoreManager::Stores[index]->IsSelected()) StoreManager::Instance->SelectStore(index);
}
