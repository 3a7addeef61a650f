#pragma once

#include "engine/Engine.h"

/// The waiting overlay. It goes once its least time is up and it has been asked to, so that a quick answer does not
/// make it flicker; and it goes by itself in the end, so that a lost answer does not leave it up.
class OsvarinSDK_LoadingPanel : public Component {
public:
    void showLoading();
    void loadOver() { SetFinishedStemp(_finishedStemp + 1); }
    virtual void showAni();
    virtual void hideLoading();

    /// How many of the two conditions for hiding are met.
    int finishedStemp() const { return _finishedStemp; }
    void SetFinishedStemp(int value);

private:
    void Update() override;
    Sequence TypeText();

    Ref<Label> txt = Child<Label>("txt");
    Ref<Node> icon = Child("icon");
    float lessShowTime = Setting("lessShowTime", 0.0f);
    float totleTime = Setting("totleTime", 5.0f);
    /// Typed into the label over and over. Without one the label keeps its text.
    std::string animationText = Setting<std::string>("animationText");

    SequenceHandle sequence;
    int _finishedStemp = 0;
    bool isShow = false;
    float time = 0;
};
