#pragma once

#include "app/screen/iPhoneXAutoOffset.h"

/// The two places of the anchor that holds a screen's back button.
namespace BackButtonAnchor {

/// The bottom left corner, clear of a notch.
inline Vec2 Shown() {
    return Screen::Bounds().min + Vec2(0, iPhoneXAutoOffset::Margin());
}

inline Vec2 Hidden() {
    return Screen::Bounds().min - Vec2(0, 160);
}

} // namespace BackButtonAnchor
