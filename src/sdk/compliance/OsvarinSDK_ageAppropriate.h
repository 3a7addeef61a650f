#pragma once

#include "engine/Engine.h"

/// Explains the age rating: in Chinese on a Chinese system, and in English on any other.
class OsvarinSDK_ageAppropriate : public Component {
public:
    void closeDia() { Destroy(); }

private:
    void Start() override;

    Ref<Label> titleLabel = Child<Label>("ribbon/title");
    Ref<Label> bodyLabel = Child<Label>("bodyLabel");
    Ref<Sprite> badge = Child<Sprite>("badge");
    Ref<Node> closeButton = Child("closeButton");
    Ref<Node> panel = Child("panel");
};
