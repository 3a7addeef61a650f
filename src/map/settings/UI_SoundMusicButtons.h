#pragma once

#include "app/popups/PopupHelper.h"

class UI_SoundMusicButtons : public PopupHelper {
protected:
    void SetupSoundMusicButtons() {} // UNBUILT
};
