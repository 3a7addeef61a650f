#pragma once

#include "engine/Engine.h"
#include "engine/ui/TextInput.h"

/// Marks a text field for the mini-game platform, whose host brings the keyboard up by itself.
class OsvarinSDK_WXGameInputs : public Component {
public:
    Ref<TextInput> input = GetNode().Get<TextInput>();
};
