#pragma once

#include "engine/Engine.h"

#include <any>

NAMED_ENUM(OsvarinSDK_PopType, None, Scale, Fade, Custom)

/// The base of an SDK panel: a dimming "bg" and an animated "window", both optional, with taps blocked while the window
/// moves. A panel is shown once; to show it again, `OsvarinSDK_UIManager` loads a fresh copy.
class OsvarinSDK_BasePanel : public Component {
public:
    virtual void ShowMe();
    virtual void CloseMe();
    /// For a panel to take its data before it shows.
    virtual void OnInit() {}
    virtual void OnInit(const std::any& /*parm*/) {}

    std::function<void()> closeEvent;
    /// The name under which the manager knows it.
    std::string panelKey;

protected:
    void Wake() override;
    void OnDestroy() override;
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void onClose();
    // For `Custom` animations, which call `FinishShowing` or `FinishClosing` when they end.
    virtual void _customShow() { FinishShowing(); }
    virtual void _customClose() { FinishClosing(); }
    void FinishShowing();
    void FinishClosing();

    Ref<Node> bg = OptionalChild("bg");
    Ref<Node> window = OptionalChild("window");
    OsvarinSDK_PopType popType = Setting("popType", OsvarinSDK_PopType::None);
    float showTime = Setting("showTime", 0.2f);
    float closeTime = Setting("closeTime", 0.2f);

private:
    void ShowWindow();
    void CloseWindow();
    void ShowInputLayer();
    void StopAnimations();

    /// From 0 to 255.
    float bgOpacity = Setting("bgOpacity", 255.0f);
    bool needCleanAfterClose = Setting("needCleanAfterClose", true);
    bool blockInput = Setting("blockInput", false);
    bool needInputLayer = Setting("needInputLayer", true);
    bool touchBgClose = Setting("touchBgClose", false);

    Ref<Node> _inputLayer;
    Vec2 _windowScale = window ? window->scale : Vec2(1, 1);
    bool _isShow = false;
    bool _isShowOver = false;
    bool _isClose = false;
    bool _isCloseOver = false;
};
