#include "heroes/items/UI_EvoWidget.h"

REGISTER_COMPONENT(UI_EvoWidget);
