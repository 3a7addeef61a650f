#pragma once

#include "engine/Engine.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

/// One stored key in the developer panel, with its value on view or in an editor.
class OsvarinSDK_BuriedPointInfoItem : public Component {
public:
    void InitInfo(const std::string& key, const std::string& typeName);
    void setTxtVal(const std::string& txt);

private:
    void Wake() override;
    void ShowView(bool viewing);
    void OnDelete();
    void OnSave();

    Ref<Label> lab_keyName = Child<Label>("lab_keyName");
    Ref<Node> scrollView = Child("valueView");
    Ref<Label> lab_scrollView = Child<Label>("lab_scrollView");
    Ref<TextInput> edi_val = Child<TextInput>("edi_val");
    Ref<Toggle> tog_check = Child<Toggle>("tog_check");
    Ref<Node> btn_fixed = Child("btn_fixed");
    Ref<Node> btn_cancel = Child("btn_cancel");
    std::string keyName;
};
