/*
 * Routes a tap on an item icon: a token opens the item screen, a figurine asks the open character
 * screen to level up.
 */
#include "app/popups/ItemHelper.h"

#include "app/StateManager.h"
#include "heroes/details/UI_CharacterInfo.h"

void ItemHelper::OnItemClick() {
    if (StateManager::ScreenState == Enums::ScreenState::ItemDetails) return;
    Jolt();
    Flash(_sprite, 2, 1);

    if (ItemType == Enums::ItemType::Token)
        StateManager::GoTo(Enums::ScreenState::ItemDetails, _item);
    else if (ItemType == Enums::ItemType::Figurine && TokenWidget && UI_CharacterInfo::Instance)
        UI_CharacterInfo::Instance->LevelUpClicked();
}

void ItemHelper::ShowDeny() {
    Jolt();
    Flash(_sprite, Color::Red, 1);
    if (_label) Flash(_label, Color::Red, 1);
}

void ItemHelper::Jolt() {
    // Ending a running punch first keeps quick taps from piling up their scales.
    Tweens::Complete(_sprite);
    PunchScale(_sprite, 0.2f, 0.4f);
}
