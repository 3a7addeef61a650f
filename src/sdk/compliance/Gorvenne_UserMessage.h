#pragma once

#include "engine/Engine.h"

/// The game's age badge, which opens the rating's explanation. It hides when the rating is switched off.
class Gorvenne_UserMessage : public Component {
public:
    void showAge();
    void showPopUp();

private:
    void Wake() override { showAge(); }
    void OnClick() override { showPopUp(); }

    Ref<Sprite> badge = Own<Sprite>();
};
