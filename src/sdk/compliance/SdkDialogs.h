#pragma once

#include "engine/Engine.h"

/// What the compliance notices share.
struct SdkDialogs {
    /// Opens a template in the middle of `parent`, or else of the SDK's canvas. `path` is one of `Layout::Named`, so
    /// that the start checks that it is there: `Layout::Named<"OsvarinSDK/prefab/other/isbn">`.
    static Ref<Node> Open(std::string_view path, Ref<Node> parent = {});
    static void OpenAgeReminder(Ref<Node> parent = {});
    /// The scroll area that holds `text` takes the text's size.
    static void FitPage(const Ref<Label>& text);

    /// The least age of the game's rating; nothing if the rating is switched off.
    static std::optional<int> RatedAge();
};
