#include "heroes/items/UI_RecipeItemWidget.h"

REGISTER_COMPONENT(UI_RecipeItemWidget);
