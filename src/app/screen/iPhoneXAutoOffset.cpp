/*
 * Moves a node once at start, and lends the same margin to code that positions itself.
 */
#include "app/screen/iPhoneXAutoOffset.h"

#include "app/Boot.h"

REGISTER_COMPONENT(iPhoneXAutoOffset);

int iPhoneXAutoOffset::Margin() {
    return Boot::IsiPhoneX ? OffsetSize : 0;
}

void iPhoneXAutoOffset::Start() {
    if (Boot::IsiPhoneX)
        GetNode().position = {0, OffsetSize / ResMultiplier * (TopOrBottom == Location::Bottom ? 1 : -1)};
}
