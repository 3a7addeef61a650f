/*
 * Registers the milestone component, whose whole behaviour is inline in its header.
 */
#include "events/pass/UI_PassPayLevelItem.h"

REGISTER_COMPONENT(UI_PassPayLevelItem);
