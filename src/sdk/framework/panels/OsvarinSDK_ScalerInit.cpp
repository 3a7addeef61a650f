/*
 * Scales its node once at the start, telling `ReferenceScale` whether the screen is at least twice
 * as high as wide.
 */
#include "sdk/framework/panels/OsvarinSDK_ScalerInit.h"

#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"

REGISTER_COMPONENT(OsvarinSDK_ScalerInit);

void OsvarinSDK_ScalerInit::Start() {
    GetNode().SetScale(OsvarinSDK_CanvasDontDestory::ReferenceScale(Screen::Height() / Screen::Width() >= 2));
}
