#pragma once

#include "app/StateManager.h"
#include "app/popups/PopupHelper.h"

/// Builds a screen's popup when its state is entered, before the entry is told. Popups close themselves.
class PopupManager : public PopupHelper {
    void Start() override;
    void OnDestroy() override;

    void Build(Enums::ScreenState state, std::function<void(const StateManager::Subject&)> open);

    std::vector<Enums::ScreenState> built;
};
