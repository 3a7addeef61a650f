#pragma once

#include "app/popups/PopupHelper.h"

class UI_TokenWidget;

/// The base of item icons: a tap leads to where the item is found or spent, and a refusal shakes it.
class ItemHelper : public PopupHelper {
public:
    void OnItemClick();
    void ShowDeny();

    // The subclass fills these in.
    Ref<Sprite> _sprite;
    /// Optional.
    Ref<Node> _label;
    /// Optional.
    Ref<UI_TokenWidget> TokenWidget;
    Enums::LevelDrop _item = Enums::LevelDrop::None;
    Enums::ItemType ItemType = Enums::ItemType::Token;

private:
    void Jolt();
};
