/*
 * Scales a background up on screens at least twice as high as wide.
 */
#include "sdk/framework/panels/OsvarinSDK_BgFitScale.h"

REGISTER_COMPONENT(OsvarinSDK_BgFitScale);

void OsvarinSDK_BgFitScale::Wake() {
    if (Screen::Height() / Screen::Width() < 2) return;
    // 1080 x 2400 gives 1.875 / 1.5 = 1.25.
    GetNode().SetScale((Screen::Height() / 1280.0f) / (Screen::Width() / 720.0f));
}
