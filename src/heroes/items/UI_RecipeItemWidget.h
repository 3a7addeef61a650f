#pragma once

#include "app/popups/ItemHelper.h"

class UI_RecipeItemWidget : public ItemHelper {
public:
    void UpdateRecipeItem(Enums::LevelDrop, int /*count*/, int /*total*/) {} // UNBUILT
};
