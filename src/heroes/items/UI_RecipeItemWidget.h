#pragma once

#include "app/popups/ItemHelper.h"

/// A spice or a gemstone, with how many the player has of how many are needed. A tap opens the item finder.
class UI_RecipeItemWidget : public ItemHelper {
public:
    void UpdateRecipeItem(Enums::LevelDrop item, int count, int total);
    /// As a missing item in a prompt, where it takes no taps.
    void InitConfirmationSpice(Enums::LevelDrop item, int count);

private:
    void ShowItem(Enums::LevelDrop item);

    Ref<Sprite> IconSprite = Child<Sprite>("IconSprite");
    Ref<Node> Checkmark = Child("Checkmark");
    Ref<Label> IconCountLabel = Child<Label>("IconCountLabel");
    bool allowClick = Setting("allowClick", true);
};
