#pragma once

#include "app/popups/ItemHelper.h"

class UI_RecipeItemWidget : public ItemHelper {
public:
    // UNBUILT: only the icon and the count, with no tap. Its layout is Items/RecipeItem, which StallPopup.xml uses.
    void UpdateRecipeItem(Enums::LevelDrop item, int count, int total) {
        _sprite = Child<Sprite>("IconSprite");
        _sprite->ShowAtNativeSize(ToString(item));
        Child<Label>("IconCountLabel")
            ->SetText(fmt::format("[{}]{}[-][D2D3E8]/{}", count < total ? "FF0000" : "A4F090", count, total));
    }
    // UNBUILT: without its colours and refusal. The confirmation popup uses the layout Prompts/MissingSpice.
    void InitConfirmationSpice(Enums::LevelDrop item, int count) {
        Child<Sprite>("IconSprite")->ShowAtNativeSize(ToString(item));
        Child<Label>("IconCountLabel")->SetText(fmt::format("{}x", count));
    }
};
