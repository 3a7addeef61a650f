#pragma once

#include "engine/Engine.h"

class UI_CharacterWidget;

/// One of the five places of a deck row: the target of a dragged card.
class UI_HeroSlot : public Component {
public:
    /// Leaves the padlock of an unlocked slot as it is.
    void Init(int index, bool unlocked);
    void TogglePadlock(bool state) { padlock->SetActive(state); }
    /// A slot takes the pointer only while a card is being dragged.
    void SetTouchable(bool value) { GetNode().collider.enabled = value; }
    Ref<UI_CharacterWidget> MyHero() const;

    int Index = 0;

private:
    void OnDragOver(Ref<Node> dragged) override;
    void OnDragOut(Ref<Node> dragged) override;

    Ref<Node> highlight = Child("highlight");
    Ref<Node> padlock = Child("padlock");
};
