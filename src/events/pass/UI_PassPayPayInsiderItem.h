#pragma once

#include "events/GiftCell.h"

/// A paid reward, as the purchase panel of a pass previews it.
class UI_PassPayPayInsiderItem : public GiftCell {
public:
    UI_PassPayPayInsiderItem() : GiftCell({1.4f, 1.5f, 1.3f}) {}

    /// Fills the cell and fades it in.
    void Init(int stageID, int level, int rewardIndex);

private:
    std::string KindText(const GiftItem& item, const GiftLook& look) const override;
};
