#pragma once

#include "engine/Engine.h"
#include "engine/ui/TextInput.h"

/// The real-name dialog. What is typed into it is never logged or stored, and leaves only over a private connection.
class OsvarinSDK_verified : public Component {
public:
    void confirmCall();
    void checkFun();

    /// Whether the text could be a resident identity number, of the old length or the new.
    static bool CheckIDCard(std::string_view Id) { return CheckIDCard15(Id) || CheckIDCard18(Id); }
    static bool CheckIDCard15(std::string_view Id);
    static bool CheckIDCard18(std::string_view Id);

private:
    void Wake() override;

    Ref<TextInput> nickName = Child<TextInput>("nickName");
    Ref<TextInput> verNumber = Child<TextInput>("verNumber");
    Ref<Node> confirmButton = Child("confirmButton");
};
