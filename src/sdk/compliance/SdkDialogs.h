#pragma once

#include "engine/Engine.h"

/// What the compliance notices share.
struct SdkDialogs {
    /// Opens a template of the SDK's "prefab/other" folder in the middle of `parent`, or else of the SDK's canvas.
    static Ref<Node> Open(const std::string& name, Ref<Node> parent = {});
    static void OpenAgeReminder(Ref<Node> parent = {});
    /// The scroll area that holds `text` takes the text's size.
    static void FitPage(const Ref<Label>& text);

    /// The least age of the game's rating; nothing if the rating is switched off.
    static std::optional<int> RatedAge();
};
