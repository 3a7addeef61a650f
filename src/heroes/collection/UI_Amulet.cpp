/*
 * Shows a class's amulet as an icon and opens the amulet screen on a tap. Init must come first,
 * since it sets the data that the other methods read; UpdateStats can then be called again
 * whenever the amulet has changed.
 */
#include "heroes/collection/UI_Amulet.h"

#include "app/StateManager.h"
#include "data/Sounds.h"
#include "data/tables/AmuletDB.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_Amulet);

void UI_Amulet::Init(Enums::HeroClass heroClass) {
    RegisterButton(this, &UI_Amulet::OnAmuletClick, false);
    _data = AmuletDB::GetData(heroClass);
    amuletSprite->SetSprite(StoneSprite(heroClass));
    UpdateStats();
}

void UI_Amulet::UpdateStats() {
    const bool locked = _data->IsLocked();
    amuletSprite->color = locked ? Color::Grey : Color::White;
    // The tap's flash may still be running and would write over the colour set below.
    Tweens::Complete(tierBackground);
    tierBackground->SetSprite(TierSprite(_data->TierValue()));
    tierBackground->color = locked ? Color::Bytes(101, 92, 101) : Color::White;
    lock->SetActive(locked);
    LevelLabels->SetActive(!locked);
    LevelLabels->SetText(_data->LevelFormatted());
    Notification->SetActive(_data->IsReadyToUpgrade());
}

void UI_Amulet::OnAmuletClick() {
    const ScreenState state = StateManager::ScreenState;
    if (state != ScreenState::Heroes && state != ScreenState::HeroDetails) return;
    // Kept for the amulet screen's BackClicked, which uses it to choose where to return.
    OriginState = state;
    PlaySfx(Enums::SoundClips::Click);
    Tweens::Complete(tierBackground);
    Flash(tierBackground, Color::White * 2, 0.3f);
    PunchScale(tierBackground, 0.5f, 0.3f);
    StateManager::GoTo(ScreenState::Amulets, _data->Class);
}
