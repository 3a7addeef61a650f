#pragma once

#include "engine/Engine.h"

/// Turns the back key into the way out of whatever is in front.
class AndroidBackButton : public Component {
public:
    static void QuitApp() { Application::Quit(); }
    /// A store sheet, prompt or small popup that takes the key before the screen under it; a screen that watches the
    /// key itself leaves it alone meanwhile.
    static bool DialogInFront();

private:
    void Update() override;
    static bool CloseDialog();
    void LeaveScreen();
    static void TogglePause();
    /// For screens that are still sliding away when the key comes again.
    void CoolDown();

    bool cooldown = false;
};
