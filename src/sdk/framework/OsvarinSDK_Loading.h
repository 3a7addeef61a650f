/*
 * Gives callers one shared component, added to the SDK's canvas on first access.
 */
#pragma once

#include "sdk/framework/OsvarinSDK_SingletonMonoAddToDontCanvas.h"

class OsvarinSDK_Loading : public OsvarinSDK_SingletonMonoAddToDontCanvas<OsvarinSDK_Loading> {
public:
    void showLoading() {} // UNBUILT
    void hideLoading() {} // UNBUILT
};
