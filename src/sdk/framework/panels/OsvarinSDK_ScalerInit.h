#pragma once

#include "engine/Engine.h"

/// Fits a node that is laid out for the SDK's reference screen: to the width of a tall screen, else to the height.
class OsvarinSDK_ScalerInit : public Component {
    void Start() override;
};
