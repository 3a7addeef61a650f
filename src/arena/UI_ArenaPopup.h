#pragma once

#include "app/popups/PopupHelper.h"

class UI_ArenaPopup : public PopupHelper {
public:
    static inline Ref<UI_ArenaPopup> Instance;
    NAMED_MEMBER_ENUM(ArenaState, Disabled, Lobby, Team, Shop, LevelInfo)
    static inline ArenaState State = ArenaState::Disabled;
    static inline ArenaState formerState = ArenaState::Disabled;
};
