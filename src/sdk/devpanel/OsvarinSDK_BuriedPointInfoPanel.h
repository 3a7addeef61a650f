#pragma once

#include "engine/Engine.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

/// The developer panel: lists what the SDK has stored, for editing and deleting, and fills the SDK's wallet.
class OsvarinSDK_BuriedPointInfoPanel : public Component {
public:
    static inline Ref<OsvarinSDK_BuriedPointInfoPanel> instance;

    void ShowStorageInfo();
    /// A button, by its node's name. "cancelAll" deletes every preference, the player's save included.
    void ButtonClick(std::string_view eveName);

private:
    void Wake() override;

    Ref<Node> window = Child("window");
    Ref<Node> itemPre = Child("itemPre");
    Ref<Node> itemPa = Child("itemPa");
    Ref<TextInput> edi_AddGoldVal = Child<TextInput>("edi_AddGoldVal");
    Ref<Toggle> tog_ShowBtn = Child<Toggle>("tog_ShowBtn");
    Ref<Toggle> tog_ShowLogBtn = Child<Toggle>("tog_ShowLogBtn");
};
