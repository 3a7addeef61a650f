#pragma once

#include "engine/Engine.h"

/// The splash scene: starts the logo on its first load of the lobby.
class SplashTarnvel : public Component {
public:
    /// Holds the logo's intro back.
    static inline bool WaitForIt = false;

private:
    void Wake() override;
    Sequence RemoveCover();

    Ref<Node> Fader = Child("Fader");
    Ref<Node> logo = Child("GorvenneLogo");
};
