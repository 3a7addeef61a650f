#pragma once

#include "engine/Engine.h"

/// Keeps its node clear of the notch of a tall screen.
class iPhoneXAutoOffset : public Component {
public:
    NAMED_MEMBER_ENUM(Location, None, Top, Bottom)

    /// The notch's height, in interface units.
    static constexpr int OffsetSize = 58;
    /// `OffsetSize` on a notched screen, otherwise 0.
    static int Margin();

private:
    void Start() override;

    Location TopOrBottom = Setting("edge", Location::None);
    float ResMultiplier = Setting("resMultiplier", 1.0f);
};
