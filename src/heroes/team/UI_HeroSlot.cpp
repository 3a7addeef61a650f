/*
 * While a card is dragged, the slot under it lights up and records itself in DroppedSlot, which
 * the team screen reads once the card is put down.
 */
#include "heroes/team/UI_HeroSlot.h"

#include "heroes/team/UI_CharacterWidget.h"
#include "heroes/team/UI_TeamPopup.h"

REGISTER_COMPONENT(UI_HeroSlot);

void UI_HeroSlot::Init(int index, bool unlocked) {
    Index = index;
    if (!unlocked) TogglePadlock(true);
}

Ref<UI_CharacterWidget> UI_HeroSlot::MyHero() const {
    return UI_TeamPopup::Instance->GetHero(Index);
}

void UI_HeroSlot::OnDragOver(Ref<Node> dragged) {
    const Ref<UI_CharacterWidget> card = MyHero();
    if (!card || card->Data->IsWhisp() || UI_TeamPopup::DroppedSlot == this) return;
    // Over its own slot a card gets no highlight, but the slot is still recorded.
    if (dragged->Get<UI_CharacterWidget>() != card) {
        Tweens::Complete(highlight);
        FadeTo(highlight, 1, 0.15f).Ease(Ease::OutBack);
    }
    UI_TeamPopup::DroppedSlot = this;
}

void UI_HeroSlot::OnDragOut(Ref<Node>) {
    Tweens::Complete(highlight);
    FadeTo(highlight, 0, 0.15f);
}
