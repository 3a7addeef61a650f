#pragma once

#include "app/popups/PopupHelper.h"

class UI_ResultsPopup : public PopupHelper {
public:
    static inline Ref<UI_ResultsPopup> Instance;
    static inline bool Opening = false;
    void HighlightGems() {}                  // UNBUILT
    void HighlightEnergy() {}                // UNBUILT
    void ReflashNextButton() {}              // UNBUILT
    Vec2 GetGemsPos() const { return {}; }   // UNBUILT
    Vec2 GetEnergyPos() const { return {}; } // UNBUILT
    void DestroyMyself() {}                  // UNBUILT
};
