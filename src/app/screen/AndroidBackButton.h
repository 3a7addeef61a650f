#pragma once

#include "engine/Engine.h"

/// Turns the back key into the way out of whatever is in front.
class AndroidBackButton : public Component {
public:
    static void QuitApp() { Application::Quit(); }

private:
    void Update() override;
    static bool CloseDialog();
    void LeaveScreen();
    static void TogglePause();
    /// For screens that are still sliding away when the key comes again.
    void CoolDown();

    bool cooldown = false;
};
