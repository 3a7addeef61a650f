/*
 * Registers a component that has no members or behaviour of its own.
 */
#include "app/darkmode/UI_DarkModeSideWidget.h"

REGISTER_COMPONENT(UI_DarkModeSideWidget);
