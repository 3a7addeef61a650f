#pragma once

#include "events/GiftCell.h"

/// A cell that shows one of a pack's lesser rewards.
class UI_NewUserGiftItem : public GiftCell {};

using UI_DailyTimePayItem = UI_NewUserGiftItem;
