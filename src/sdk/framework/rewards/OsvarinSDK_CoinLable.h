#pragma once

#include "engine/Engine.h"

/// Keeps its label showing the wallet's balance.
class OsvarinSDK_CoinLable : public Component {
private:
    void Start() override;

    Ref<Label> txt = Own<Label>();
};
