#pragma once

#include "app/popups/PopupHelper.h"

/// Loads a screen's popup when its state is entered. Popups close themselves.
class PopupManager : public PopupHelper {
    void Start() override;

    /// Runs `open` on each entry that the signal reports, with its subject if it has one.
    template <class... Subject, class Open>
    void OnEntry(Signal<bool, Subject...>& signal, Open open);
};
