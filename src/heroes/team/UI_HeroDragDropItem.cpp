/*
 * Picking up a card sounds, completes running tweens and leaves the other cards of its side
 * untouchable; putting it down runs the swap on the team screen.
 */
#include "heroes/team/UI_HeroDragDropItem.h"

#include "data/Sounds.h"
#include "heroes/team/UI_CharacterWidget.h"
#include "heroes/team/UI_TeamPopup.h"

REGISTER_COMPONENT(UI_HeroDragDropItem);

void UI_HeroDragDropItem::OnDragDropStart() {
    const Ref<UI_CharacterWidget> widget = Own<UI_CharacterWidget>();
    PlaySfx(Enums::SoundClips::TileMove, true);
    Tweens::Complete(this);
    DragDropItem::OnDragDropStart();
    widget->UpdateSelection(true);
    UI_TeamPopup::Instance->DisableHeroDrop(widget);
}

void UI_HeroDragDropItem::OnDragDropEnd() {
    const Ref<UI_CharacterWidget> widget = Own<UI_CharacterWidget>();
    DragDropItem::OnDragDropEnd();
    widget->UpdateSelection(false);
    // The slot passed last, kept in DroppedSlot, decides what the swap does.
    UI_TeamPopup::Instance->Run(UI_TeamPopup::Instance->UpdateCardSwap(widget));
}
