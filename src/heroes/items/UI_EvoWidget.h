#pragma once

#include "app/popups/PopupHelper.h"

/// The icon of an evolution item. A tap explains the item.
class UI_EvoWidget : public Component {
public:
    void UpdateEvoWidget(Enums::Evos evo);
    void UpdateEvoWidget(Enums::Evos evo, int count, int total);
    /// As a missing item in a prompt, where it takes no taps.
    void InitConfirmationEvo(Enums::Evos evo, int count, Enums::TileType tileType);
    void ShowDeny();
    /// Brings it in as the `index`th of a row of possible drops.
    void ShowEvoDrop(bool available, int index, bool show);
    void ShowLabel(const std::string& text, bool blink);

private:
    void Wake() override;
    void Clicked();

    Ref<Sprite> IconSprite = Child<Sprite>("IconSprite");
    Ref<Label> IconCountLabel = Child<Label>("IconCountLabel");
    Enums::Evos item = Enums::Evos::None;
    bool noClicky = false;
};
