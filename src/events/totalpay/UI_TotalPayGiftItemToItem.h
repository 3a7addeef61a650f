#pragma once

#include "events/GiftCell.h"

/// One reward of a total-payment tier. A hero's figurine goes by the hero's name.
class UI_TotalPayGiftItemToItem : public GiftCell {
private:
    std::string KindText(const GiftItem& item, const GiftLook& look) const override;
};
