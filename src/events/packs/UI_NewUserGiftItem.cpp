/*
 * Registers the reward cell, whose behaviour comes from `GiftCell`.
 */
#include "events/packs/UI_NewUserGiftItem.h"

REGISTER_COMPONENT(UI_NewUserGiftItem);
