#pragma once

#include "app/popups/PopupHelper.h"

class GameManager : public PopupHelper {
public:
    static inline Ref<GameManager> Instance;
    Enums::GameplayState gameplaystate = Enums::GameplayState::OnHold;
};
