#pragma once

#include "app/popups/PopupHelper.h"

/// The first scene: sets the language and the resolution, starts the publisher's SDK and goes on to the splash.
class Boot : public PopupHelper {
public:
    /// The screen has a notch. Only the editor's 640 x 1386 screen counts as one.
    static inline bool IsiPhoneX = false;
    static void DetectNotch();

    /// The resolution to ask for on a display of that size in pixels; nothing if it is small enough as it is.
    static std::optional<Vec2> CappedResolution(Vec2 display);

private:
    void Wake() override;
    void Start() override;
    void CheckForResolutions();
    Sequence ResetResolution();

    static inline bool AlreadyChecked = false;
    bool ChangeResolution = false;
};
