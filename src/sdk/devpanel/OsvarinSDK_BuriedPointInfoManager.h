#pragma once

#include "engine/Engine.h"

/// Opens the developer panel on ten quick taps in the screen's top left corner, and owns its two floating buttons.
class OsvarinSDK_BuriedPointInfoManager : public Component {
public:
    static inline Ref<OsvarinSDK_BuriedPointInfoManager> instance;

    /// Does nothing if it is open.
    void ShowBuriedPointInfoPanel();
    /// The panel's floating button makes way for the panel.
    void BaseCloseOrShowBuriedPointInfoPanel(bool isShow);
    /// Also switches the SDK's test mode.
    void ShowBuriedPointBtn(bool isShow);
    void ShowLogBtn(bool isShow);
    /// The log button's action. The SDK brings no log viewer.
    void ShowLogInfoPanel() {}

    Ref<Node> showBuriedPointInfoBtnObj;
    Ref<Node> showLogBtnObj;

private:
    using Action = void (OsvarinSDK_BuriedPointInfoManager::*)();

    void Wake() override { instance = this; }
    void Update() override;
    void SetFloatingButton(Ref<Node>& button, bool isShow, const char* caption, float belowTop, Action action);

    /// Since the first of the taps counted.
    float time = 0;
    int touchTimes = 0;
};
